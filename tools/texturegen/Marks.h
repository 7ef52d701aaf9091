// Marks the natural surfaces share: specks of stone, cracks, blotches, drawn wrapped.
#pragma once

#include <functional>

#include "Canvas.h"
#include "Random.h"

namespace texturegen {

// `count` small ellipses of radius rMin..rMax px, each coloured by `colour` (from the stream),
// with a lit rim on the upper left when `shade` > 0.
void Speckle(Canvas& canvas, Random& random, int count, double rMin, double rMax,
             const std::function<Rgba(Random&)>& colour, double shade = 0);

// A crack wandering from (x, y) for `length` px, forking now and then.
void Crack(Canvas& canvas, Random& random, double x, double y, double length, double width,
           const Rgba& colour);

// An irregular round blot of about `radius` px, filled with `colour` (a soft edge when `soft`).
void Blotch(Canvas& canvas, Random& random, double x, double y, double radius, const Rgba& colour,
            bool soft);

// The irregular outline Blotch fills, as the current path.
void BlotchPath(cairo_t* cr, Random& random, double x, double y, double radius, double wobble);

}  // namespace texturegen
