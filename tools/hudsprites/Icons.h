// The HUD's button icons, drawn as cairo paths in white on a transparent 128 x 128 square.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace hudsprites {

struct Icon {
    std::string name;  // file name without ".png"
    void (*draw)(cairo_t*);
};

const std::vector<Icon>& IconCatalogue();

}  // namespace hudsprites
