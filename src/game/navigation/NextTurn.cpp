// The truck is placed on the route segment it is nearest to, then the corners ahead are read
// in order until one turns by more than kTurnAngle.
#include "NextTurn.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game {

namespace {

using platform::Vec2;

constexpr float kSamePoint = 0.01f;  // metres

Vec2 Flat(platform::Vec3 p) { return {p.x, p.z}; }

// Parameter of the point of segment a-b nearest to p, 0..1.
float Along(Vec2 a, Vec2 b, Vec2 p) {
    const Vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    return lengthSquared > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

NextTurnInfo NextTurn(std::span<const platform::Vec3> route, platform::Vec3 truck) {
    // Waypoints stacked on one spot (a climb, a doubled node) have no direction of their own.
    std::vector<Vec2> points;
    for (const platform::Vec3& p : route) {
        if (points.empty() || glm::distance(points.back(), Flat(p)) > kSamePoint) {
            points.push_back(Flat(p));
        }
    }
    if (points.size() < 2) return {};
    const Vec2 at = Flat(truck);
    std::size_t segment = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i], b = points[i + 1];
        const float d = glm::distance(at, a + (b - a) * Along(a, b, at));
        if (d < best) {
            best = d;
            segment = i;
        }
    }
    const Vec2 start = points[segment], end = points[segment + 1];
    Vec2 from = start + (end - start) * Along(start, end, at);
    float distance = 0.0f;
    const float minimumCos = std::cos(glm::radians(kTurnAngle));
    for (std::size_t corner = segment + 1; corner < points.size(); ++corner) {
        const Vec2 here = points[corner];
        distance += glm::distance(from, here);
        if (corner + 1 == points.size()) break;
        const Vec2 in = glm::normalize(here - points[corner - 1]);
        const Vec2 out = glm::normalize(points[corner + 1] - here);
        if (glm::dot(in, out) < minimumCos) {
            // Seen from above with x to the right and z ahead, a clockwise turn is right.
            const float cross = in.y * out.x - in.x * out.y;
            return {cross > 0 ? TurnKind::Right : TurnKind::Left, distance};
        }
        from = here;
    }
    return {TurnKind::Straight, distance};
}

}  // namespace game
