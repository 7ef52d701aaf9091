// Signed distances (pixels, negative inside) of the few shapes the HUD sprites are made of.
#pragma once

namespace hudsprites {

struct Point {
    float x;
    float y;
};

float Circle(Point p, Point centre, float radius);
// A box with rounded corners, given by its corners and corner radius.
float RoundedBox(Point p, Point min, Point max, float radius);
// A segment with round ends, `radius` thick on each side.
float Capsule(Point p, Point a, Point b, float radius);

// Shape algebra on distances.
float Union(float a, float b);
float Subtract(float from, float cut);

}  // namespace hudsprites
