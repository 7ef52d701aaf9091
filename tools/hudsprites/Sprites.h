// The HUD's white sprites (tinted by the images that show them): each a size and a shape.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Shapes.h"

namespace hudsprites {

struct Sprite {
    std::string name;  // file name without ".png"
    int size;          // square, pixels
    std::function<float(Point)> distance;
};

const std::vector<Sprite>& Catalogue();

}  // namespace hudsprites
