// The Longhaul Freight mark: a road running to a rising sun inside a gold-rimmed roundel.
#pragma once

#include "Canvas.h"

namespace decals {

void DrawEmblem(Canvas& canvas, double cx, double cy, double radius);

}  // namespace decals
