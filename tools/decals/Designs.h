// The decal designs. Door designs are drawn for the left door, facing the front at x = 0;
// the catalogue mirrors them for the right door. Hood and bumper designs are symmetric.
#pragma once

#include <string>

#include "Canvas.h"
#include "Lettering.h"

namespace decals {

void DrawFlames(Canvas& canvas, const Lettering& lettering);
void DrawStripes(Canvas& canvas, const Lettering& lettering);
void DrawBolt(Canvas& canvas, const Lettering& lettering);
void DrawLonghaulDoor(Canvas& canvas, const Lettering& lettering);

void DrawWingedStar(Canvas& canvas, const Lettering& lettering);
void DrawChevrons(Canvas& canvas, const Lettering& lettering);
void DrawCheckerFlag(Canvas& canvas, const Lettering& lettering);

void DrawCheckerBand(Canvas& canvas, const Lettering& lettering);
void DrawLonghaulBumper(Canvas& canvas, const Lettering& lettering);
void DrawHazard(Canvas& canvas, const Lettering& lettering);

// City signs (SignDesigns.cpp).
void DrawSpeed40(Canvas& canvas, const Lettering& lettering);
void DrawSpeed60(Canvas& canvas, const Lettering& lettering);
void DrawSpeed80(Canvas& canvas, const Lettering& lettering);
void DrawFuelPrice(Canvas& canvas, const Lettering& lettering);
void DrawRefuelPad(Canvas& canvas, const Lettering& lettering);
void DrawStreetName(Canvas& canvas, const Lettering& lettering, const std::string& name);
void DrawTruckDealer(Canvas& canvas, const Lettering& lettering);
void DrawBusStop(Canvas& canvas, const Lettering& lettering);

}  // namespace decals
