// A route flattened onto the ground plane, with distances along it, nearest points and the speed
// each corner allows, for the driving bot.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace game {

class AutoDrivePath {
public:
    AutoDrivePath() = default;
    // Points in driving order; heights are dropped and repeated points merged. A corner is taken as
    // spread over at most `cornerSpan` metres of road, which is how far the bot rounds it.
    AutoDrivePath(std::span<const platform::Vec3> points, float cornerSpan);

    bool Empty() const { return points_.empty(); }
    float Length() const { return starts_.empty() ? 0.0f : starts_.back(); }

    // The distance along the path of the point nearest to `p`, looked for between `from` and `to`
    // only, so a route that passes near itself is not skipped ahead.
    float Project(platform::Vec2 p, float from, float to) const;
    // The point at a distance along the path; beyond the end it goes on straight, so a look-ahead
    // past the end still points the way the last leg runs.
    platform::Vec2 PointAt(float distance) const;
    // The highest speed (m/s) at `distance` from which every corner ahead can still be taken at
    // sqrt(lateralAccel * radius), braking at `deceleration`; corners are never asked to go slower
    // than `minCornerSpeed`.
    float CornerSpeedLimit(float distance, float lateralAccel, float deceleration,
                           float minCornerSpeed) const;
    // The path's direction of travel at a distance along it.
    platform::Vec2 DirectionAt(float distance) const;
    // The signed curvature (1/m, positive turning left) of the sharpest corner between two
    // distances along the path; 0 when the path runs straight there.
    float SharpestTurn(float from, float to) const;

private:
    std::vector<platform::Vec2> points_;
    std::vector<float> starts_;  // distance along the path of each point
    std::vector<float> radius_;  // turning radius at each point; 0 where the path is straight
    std::vector<bool> left_;     // whether the turn at each point goes left
    float cornerSpan_ = 0;
};

}  // namespace game
