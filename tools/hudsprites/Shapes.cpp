// Exact distances, so the edge coverage taken from them anti-aliases evenly.
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace hudsprites {

// Each shape measures the distance to a point, a segment or a shrunken box and takes the radius
// off, which is what rounds its ends and corners. Union and Subtract then combine such distances
// with min and max.
float Circle(Point p, Point centre, float radius) {
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

float RoundedBox(Point p, Point min, Point max, float radius) {
    const float cx = 0.5f * (min.x + max.x), cy = 0.5f * (min.y + max.y);
    // The half extents lose the radius here and the return gives it back, so the outer edge stays
    // at min and max: from 22 to 76 with radius 9, hx is 18, and 18 + 9 reaches 27 either side of
    // 49.
    const float hx = 0.5f * (max.x - min.x) - radius, hy = 0.5f * (max.y - min.y) - radius;
    const float qx = std::abs(p.x - cx) - hx, qy = std::abs(p.y - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Capsule(Point p, Point a, Point b, float radius) {
    const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    const float lengthSquared = bx * bx + by * by;
    // Clamping to the segment's ends makes them round; a segment of no length takes t = 0 and
    // becomes a circle instead of dividing by zero.
    const float t =
        lengthSquared > 0 ? std::clamp((px * bx + py * by) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - bx * t, py - by * t) - radius;
}

float Union(float a, float b) { return std::min(a, b); }
// Negating the cut turns its inside positive, so max puts those points outside.
float Subtract(float from, float cut) { return std::max(from, -cut); }

}  // namespace hudsprites
