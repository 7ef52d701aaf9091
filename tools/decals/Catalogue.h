// Every image the generator writes, truck decals and city signs: file name, size and design.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Designs.h"

namespace decals {

using Design = std::function<void(Canvas&, const Lettering&)>;

struct DecalImage {
    std::string name;  // file name without ".png"
    int width;
    int height;
    Design draw;
    bool mirrored;  // the right door of a pair
};

const std::vector<DecalImage>& Catalogue();
// The city's sign faces, written to Textures/Signs.
const std::vector<DecalImage>& SignCatalogue();

}  // namespace decals
