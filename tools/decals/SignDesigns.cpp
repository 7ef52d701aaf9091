// Street and station sign faces: round speed-limit discs and the gas stations' price board and
// refuel pad, drawn square or upright for the city's sign meshes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "Designs.h"

namespace decals {
namespace {

const Rgba kSignRed{0.82, 0.07, 0.08};
const Rgba kSignWhite{0.97, 0.97, 0.95};
const Rgba kSignInk{0.06, 0.06, 0.07};
const Rgba kBackMetal{0.62, 0.64, 0.66};
const Rgba kStationTeal{0.0, 0.55, 0.56};
const Rgba kPriceAmber{1.0, 0.72, 0.12};
const Rgba kStreetGreen{0.05, 0.36, 0.22};
const Rgba kBusBlue{0.08, 0.3, 0.66};
const Rgba kDealerBlue{0.04, 0.16, 0.42};
const Rgba kDealerBlueLight{0.1, 0.32, 0.66};

// A fuel pump seen from the front, its nozzle hanging on the right, in a box of `size` px. Drawn
// in a group of its own, so the display window it cuts out shows what lies below.
void DrawPumpIcon(cairo_t* cr, const Rgba& colour, double cx, double cy, double size) {
    const double s = size / 100.0;
    cairo_push_group(cr);
    SetColour(cr, colour);
    const double x0 = cx - 40 * s, y0 = cy - 46 * s;
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x0, y0, 56 * s, 92 * s);  // body
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x0 - 6 * s, y0 + 84 * s, 68 * s, 8 * s);  // foot
    cairo_fill(cr);
    // The display window, cut out of the body.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, x0 + 9 * s, y0 + 10 * s, 38 * s, 26 * s);
    cairo_fill(cr);
    cairo_restore(cr);
    // The hose from the body's side down and up to the nozzle holder.
    cairo_set_line_width(cr, 7 * s);
    cairo_move_to(cr, x0 + 56 * s, y0 + 22 * s);
    cairo_line_to(cr, x0 + 72 * s, y0 + 22 * s);
    cairo_line_to(cr, x0 + 76 * s, y0 + 30 * s);
    cairo_line_to(cr, x0 + 76 * s, y0 + 70 * s);
    cairo_curve_to(cr, x0 + 76 * s, y0 + 82 * s, x0 + 62 * s, y0 + 82 * s, x0 + 62 * s,
                   y0 + 70 * s);
    cairo_line_to(cr, x0 + 62 * s, y0 + 52 * s);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void AddRoundedRect(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The disc fills the square; the corners, outside the round sign mesh, stay the metal of its back.
void DrawSpeedLimit(Canvas& canvas, const Lettering& lettering, const char* limit) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.Width() / 2.0;
    SetColour(cr, kBackMetal);
    cairo_paint(cr);
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    SetColour(cr, kSignRed);
    cairo_fill(cr);
    cairo_arc(cr, c, c, c * 0.76, 0, 2 * M_PI);
    SetColour(cr, kSignWhite);
    cairo_fill(cr);
    lettering.AddPath(cr, limit, c, c, c * 0.62, 0, c * 1.2);
    SetColour(cr, kSignInk);
    cairo_fill(cr);
}

}  // namespace

void DrawSpeed40(Canvas& canvas, const Lettering& lettering) {
    DrawSpeedLimit(canvas, lettering, "40");
}
void DrawSpeed60(Canvas& canvas, const Lettering& lettering) {
    DrawSpeedLimit(canvas, lettering, "60");
}
void DrawSpeed80(Canvas& canvas, const Lettering& lettering) {
    DrawSpeedLimit(canvas, lettering, "80");
}

// The price board, upright 1:2: a teal head with the pump, the price per litre in lit amber
// figures on black, the unit below.
void DrawFuelPrice(Canvas& canvas, const Lettering& lettering) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetColour(cr, kSignWhite);
    cairo_paint(cr);
    AddRoundedRect(cr, 10, 10, w - 10, h * 0.46, 18);
    SetColour(cr, kStationTeal);
    cairo_fill(cr);
    DrawPumpIcon(cr, kSignWhite, w * 0.47, h * 0.25, w * 0.62);
    AddRoundedRect(cr, 16, h * 0.5, w - 16, h * 0.82, 12);
    SetColour(cr, kSignInk);
    cairo_fill(cr);
    lettering.AddPath(cr, "0.65", w / 2, h * 0.66, h * 0.14, 2, w - 48);
    SetColour(cr, kPriceAmber);
    cairo_fill(cr);
    lettering.AddPath(cr, "$ / L", w / 2, h * 0.91, h * 0.07, 4, w - 48);
    SetColour(cr, kStationTeal);
    cairo_fill(cr);
}

// One tile of the glowing refuel pad on the lane: a faint field, a bright frame and the pump,
// white so the pad's material gives the colour.
void DrawRefuelPad(Canvas& canvas, const Lettering&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetColour(cr, {1, 1, 1, 0.45});
    cairo_paint(cr);
    AddRoundedRect(cr, 14, 14, w - 14, h - 14, 20);
    cairo_set_line_width(cr, 12);
    SetColour(cr, {1, 1, 1, 0.95});
    cairo_stroke(cr);
    DrawPumpIcon(cr, {1, 1, 1, 1}, w * 0.47, h / 2, std::min(w, h) * 0.6);
}

// A street-name blade, 4:1: white capitals on dark green with a white border, as the blades at
// the junctions show them from both sides.
void DrawStreetName(Canvas& canvas, const Lettering& lettering, const std::string& name) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetColour(cr, kStreetGreen);
    cairo_paint(cr);
    AddRoundedRect(cr, 8, 8, w - 8, h - 8, 12);
    cairo_set_line_width(cr, 6);
    SetColour(cr, kSignWhite);
    cairo_stroke(cr);
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    lettering.AddPath(cr, upper, w / 2, h / 2, h * 0.42, 3, w - 60);
    cairo_fill(cr);
}

// The dealer's board, 4:1: a truck's outline and "TRUCK DEALER" in white on deep blue.
void DrawTruckDealer(Canvas& canvas, const Lettering& lettering) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    canvas.SetGradient(0, 0, 0, h, {{0, kDealerBlueLight}, {1, kDealerBlue}});
    cairo_paint(cr);
    SetColour(cr, kPriceAmber);
    cairo_rectangle(cr, 0, h - 12, w, 12);
    cairo_fill(cr);
    // A cab and its box trailer, side on.
    const double s = h / 128.0;
    const double x0 = 22 * s, base = 88 * s;
    SetColour(cr, kSignWhite);
    cairo_rectangle(cr, x0, base - 50 * s, 62 * s, 44 * s);           // trailer
    cairo_rectangle(cr, x0 + 66 * s, base - 38 * s, 26 * s, 32 * s);  // cab
    cairo_fill(cr);
    for (double wx : {x0 + 12 * s, x0 + 48 * s, x0 + 80 * s}) {
        cairo_arc(cr, wx, base, 9 * s, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    lettering.AddPath(cr, "TRUCK DEALER", w * 0.6, h * 0.45, h * 0.34, 3, w - 150 * s);
    cairo_fill(cr);
}

// The bus stop's plate, square: a white bus seen from the front and "BUS STOP" on blue.
void DrawBusStop(Canvas& canvas, const Lettering& lettering) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.Width(), h = canvas.Height();
    SetColour(cr, kSignWhite);
    cairo_paint(cr);
    AddRoundedRect(cr, 8, 8, w - 8, h - 8, 22);
    SetColour(cr, kBusBlue);
    cairo_fill(cr);
    // Body, windscreen cut out, two wheels below.
    AddRoundedRect(cr, w * 0.26, h * 0.14, w * 0.74, h * 0.6, 14);
    SetColour(cr, kSignWhite);
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.31, h * 0.22, w * 0.38, h * 0.18);
    SetColour(cr, kBusBlue);
    cairo_fill(cr);
    SetColour(cr, kSignWhite);
    for (double x : {w * 0.3, w * 0.62}) {
        cairo_rectangle(cr, x, h * 0.6, w * 0.08, h * 0.08);
        cairo_fill(cr);
    }
    lettering.AddPath(cr, "BUS STOP", w / 2, h * 0.82, h * 0.13, 2, w - 40);
    cairo_fill(cr);
}

}  // namespace decals
