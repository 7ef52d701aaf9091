// Polyline geometry on the ground plane: projection, interpolation and corner radii.
#include "AutoDrivePath.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Turns a route into flat points with running distances, and gives each inner point a turning
// radius when the path is built. The queries then work on distance alone: Project turns a position
// into a distance, PointAt turns a distance back into a position, and the corner queries read the
// stored radii. The four arrays share one index and are not changed after construction. Points
// closer together than this are merged, because later steps divide by the length of a leg.
constexpr float kSamePoint = 1e-3f;
// Below this change of direction a vertex counts as straight road.
constexpr float kStraightAngle = 0.02f;

}  // namespace

AutoDrivePath::AutoDrivePath(std::span<const platform::Vec3> points, float cornerSpan)
    : cornerSpan_(std::max(cornerSpan, kSamePoint)) {
    for (const platform::Vec3& p : points) {
        const platform::Vec2 flat = platform::GroundPoint(p);
        // A single NaN or infinite point would spoil each distance after it, since the distances
        // are summed up.
        if (!std::isfinite(flat.x) || !std::isfinite(flat.y)) continue;
        if (!points_.empty() && glm::distance(points_.back(), flat) < kSamePoint) continue;
        points_.push_back(flat);
    }
    starts_.assign(points_.size(), 0.0f);
    radius_.assign(points_.size(), 0.0f);
    left_.assign(points_.size(), false);
    for (std::size_t i = 1; i < points_.size(); ++i) {
        starts_[i] = starts_[i - 1] + glm::distance(points_[i - 1], points_[i]);
    }
    // The first and last points have no turn, so their radius stays 0, the mark for straight.
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        const platform::Vec2 in = points_[i] - points_[i - 1];
        const platform::Vec2 out = points_[i + 1] - points_[i];
        const float cross = in.x * out.y - in.y * out.x;
        const float angle = std::abs(std::atan2(cross, glm::dot(in, out)));
        if (angle < kStraightAngle) continue;
        // A smooth curve is drawn with short legs; a crossing joins long ones, and there the turn
        // happens over the span the bot cuts, not over the whole legs.
        const float legs = 0.5f * (glm::length(in) + glm::length(out));
        // Radius is arc length over angle. A right angle (1.57 rad) between legs of 40 and 60 m
        // with a span of 12 m gives min(50, 12) / 1.57, about 7.6 m.
        radius_[i] = std::min(legs, cornerSpan_) / angle;
        left_[i] = cross > 0.0f;
    }
}

float AutoDrivePath::Project(platform::Vec2 p, float from, float to) const {
    if (points_.size() < 2) return 0.0f;
    from = std::clamp(from, 0.0f, Length());
    to = std::clamp(to, from, Length());
    float best = from;
    float bestDistance = glm::distance(PointAt(from), p);
    // Finds the leg that holds `from`: with starts 0, 10, 25 and `from` 12 the first greater start
    // is index 2, so the search begins at leg 1.
    const auto first = std::upper_bound(starts_.begin(), starts_.end(), from) - starts_.begin();
    for (std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(first - 1, 0));
         i + 1 < points_.size() && starts_[i] <= to; ++i) {
        const platform::Vec2 a = points_[i];
        const platform::Vec2 leg = points_[i + 1] - a;
        const float length = starts_[i + 1] - starts_[i];
        const float along = std::clamp(glm::dot(p - a, leg) / (length * length), 0.0f, 1.0f);
        const float s = std::clamp(starts_[i] + along * length, from, to);
        const float d = glm::distance(PointAt(s), p);
        // Strictly nearer, so of two equally near points the earlier one wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

platform::Vec2 AutoDrivePath::PointAt(float distance) const {
    if (points_.empty()) return platform::Vec2(0.0f);
    if (points_.size() == 1 || distance <= 0.0f) return points_.front();
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), distance) - starts_.begin();
    // The clamp keeps the last leg in use beyond the end. With starts 0, 10, 25, distance 12 gives
    // 2/15 of the last leg, and 30 gives 20/15, which runs on past its end.
    const std::size_t i =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(next, 1)), points_.size() - 1);
    const platform::Vec2 a = points_[i - 1], b = points_[i];
    const float length = starts_[i] - starts_[i - 1];
    return a + (b - a) * ((distance - starts_[i - 1]) / length);
}

float AutoDrivePath::CornerSpeedLimit(float distance, float lateralAccel, float deceleration,
                                      float minCornerSpeed) const {
    // Stays infinite when no corner lies ahead, so the caller gets no limit from a straight road.
    float limit = INFINITY;
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        // A corner keeps its limit until the truck is through it, not just past the vertex.
        if (radius_[i] <= 0.0f || starts_[i] < distance - cornerSpan_) continue;
        const float corner = std::max(std::sqrt(lateralAccel * radius_[i]), minCornerSpeed);
        const float ahead = std::max(starts_[i] - distance, 0.0f);
        // Any corner further on leaves more room to brake than this one needs.
        if (2.0f * deceleration * ahead >= limit * limit) break;
        // From v² = u² + 2as: a corner good for 4 m/s, 20 m ahead, with a braking of 3 m/s² allows
        // sqrt(16 + 120), about 11.7 m/s now.
        limit = std::min(limit, std::sqrt(corner * corner + 2.0f * deceleration * ahead));
    }
    return limit;
}

platform::Vec2 AutoDrivePath::DirectionAt(float distance) const {
    const platform::Vec2 ahead = PointAt(distance + 0.5f) - PointAt(distance - 0.5f);
    // A path of fewer than two points has no direction, and normalizing a zero vector would give
    // NaN, hence the fixed fallback.
    return glm::dot(ahead, ahead) > 1e-6f ? glm::normalize(ahead) : platform::Vec2{0, 1};
}

float AutoDrivePath::SharpestTurn(float from, float to) const {
    float sharpest = 0;
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        if (radius_[i] <= 0.0f || starts_[i] < from || starts_[i] > to) continue;
        const float curvature = 1.0f / radius_[i];
        // Sizes are compared without sign and the sign is added on storing: a right turn of radius
        // 8 m gives -0.125.
        if (curvature > std::abs(sharpest)) sharpest = left_[i] ? curvature : -curvature;
    }
    return sharpest;
}

}  // namespace game
