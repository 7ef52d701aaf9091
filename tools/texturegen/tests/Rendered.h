// The catalogue's images drawn once per test run and shared by the tests.
#pragma once

#include <memory>
#include <string>

#include "Catalogue.h"

namespace texturegen {

struct RenderedDesign {
    Design design;
    std::shared_ptr<Canvas> canvas;
};

// Draws the named design on first use; fails the calling test when there is no such name.
const RenderedDesign* Rendered(const std::string& name);
// The designs drawn to repeat, in one direction or both.
std::vector<std::string> TilingDesignNames();

}  // namespace texturegen
