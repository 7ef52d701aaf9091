// Pictograms for the HUD's buttons, the minimap's truck arrow and the turn arrow; each draws
// into a 128 x 128 square with the y axis down, in white, and leaves holes as transparency.
#include "Icons.h"

#include <cmath>

namespace hudsprites {
namespace {

constexpr double kPi = 3.14159265358979;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (auto [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Later shapes cut holes in what is already drawn.
void Cut(cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); }

void Stroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A clipboard with a job's lines on it.
void Jobs(cairo_t* cr) {
    RoundedRect(cr, 26, 18, 76, 98, 10);
    cairo_fill(cr);
    Cut(cr);
    RoundedRect(cr, 36, 34, 56, 72, 4);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    RoundedRect(cr, 44, 10, 40, 20, 6);
    cairo_fill(cr);
    for (double y : {50.0, 68.0, 86.0}) {
        cairo_arc(cr, 46, y, 4.5, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_move_to(cr, 57, y);
        cairo_line_to(cr, 82, y);
        Stroke(cr, 7);
    }
}

// A shop front: striped awning over a window and a door.
void Store(cairo_t* cr) {
    Polygon(cr, {{14, 46}, {26, 16}, {102, 16}, {114, 46}});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = 14 + 25 * i;
        cairo_arc(cr, x + 12.5, 46, 12.5, 0, kPi);
        cairo_fill(cr);
    }
    RoundedRect(cr, 22, 60, 84, 54, 4);
    cairo_fill(cr);
    Cut(cr);
    RoundedRect(cr, 30, 68, 34, 26, 3);
    cairo_fill(cr);
    RoundedRect(cr, 72, 68, 24, 46, 3);
    cairo_fill(cr);
    cairo_move_to(cr, 38, 46);
    cairo_line_to(cr, 43, 20);
    cairo_move_to(cr, 90, 46);
    cairo_line_to(cr, 85, 20);
    cairo_move_to(cr, 64, 46);
    cairo_line_to(cr, 64, 20);
    Stroke(cr, 3);
}

// An open-ended spanner at a slant.
void Workshop(cairo_t* cr) {
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, -kPi / 4);
    RoundedRect(cr, -9, -22, 18, 76, 9);
    cairo_fill(cr);
    cairo_arc(cr, 0, -30, 26, 0, 2 * kPi);
    cairo_fill(cr);
    Cut(cr);
    RoundedRect(cr, -9, -64, 18, 36, 4);
    cairo_fill(cr);
    cairo_arc(cr, 0, 40, 5, 0, 2 * kPi);
    cairo_fill(cr);
}

// A camera body with its lens and flash.
void Camera(cairo_t* cr) {
    RoundedRect(cr, 12, 36, 104, 70, 12);
    cairo_fill(cr);
    Polygon(cr, {{42, 38}, {50, 22}, {78, 22}, {86, 38}});
    cairo_fill(cr);
    Cut(cr);
    cairo_arc(cr, 64, 71, 25, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, 64, 71, 16, 0, 2 * kPi);
    cairo_fill(cr);
    Cut(cr);
    RoundedRect(cr, 92, 46, 14, 8, 3);
    cairo_fill(cr);
}

// A cog of eight teeth around a hole.
void Gear(cairo_t* cr) {
    constexpr int kTeeth = 8;
    cairo_translate(cr, 64, 64);
    for (int i = 0; i < kTeeth; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * kPi / kTeeth);
        RoundedRect(cr, -11, -56, 22, 30, 4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, 0, 0, 40, 0, 2 * kPi);
    cairo_fill(cr);
    Cut(cr);
    cairo_arc(cr, 0, 0, 17, 0, 2 * kPi);
    cairo_fill(cr);
}

// A fat arrow pointing left; the right one is its mirror image.
void ArrowLeftPath(cairo_t* cr) {
    Polygon(cr, {{10, 64}, {58, 18}, {58, 44}, {116, 44}, {116, 84}, {58, 84}, {58, 110}});
}

void SignalLeft(cairo_t* cr) {
    ArrowLeftPath(cr);
    cairo_fill(cr);
}

void SignalRight(cairo_t* cr) {
    cairo_translate(cr, 128, 0);
    cairo_scale(cr, -1, 1);
    SignalLeft(cr);
}

// The warning triangle: two nested rims.
void Hazard(cairo_t* cr) {
    const auto triangle = [cr](double inset) {
        const double h = std::sqrt(3.0) / 2;
        const double side = 116 - 2 * inset * std::sqrt(3.0);
        const double top = 10 + 2 * inset, bottom = top + side * h;
        Polygon(cr, {{64, top}, {64 + side / 2, bottom}, {64 - side / 2, bottom}});
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    triangle(0);
    triangle(9);
    cairo_fill(cr);
    triangle(19);
    triangle(27);
    cairo_fill(cr);
}

// A pedal plate with grip ribs, on its arm.
void PedalPlate(cairo_t* cr, double width) {
    const double left = 64 - width / 2;
    RoundedRect(cr, left, 14, width, 84, 12);
    cairo_fill(cr);
    RoundedRect(cr, 56, 94, 16, 24, 4);
    cairo_fill(cr);
    Cut(cr);
    for (double y : {32.0, 50.0, 68.0, 86.0 - 6}) {
        RoundedRect(cr, left + 10, y, width - 20, 7, 3.5);
        cairo_fill(cr);
    }
}

void PedalGas(cairo_t* cr) { PedalPlate(cr, 52); }
void PedalBrake(cairo_t* cr) { PedalPlate(cr, 84); }

// "P" in a circle between the two brackets of a drum.
void Handbrake(cairo_t* cr) {
    cairo_set_line_width(cr, 10);
    cairo_arc(cr, 64, 64, 36, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, 64, 64, 54, kPi * 0.75, kPi * 1.25);
    Stroke(cr, 8);
    cairo_arc(cr, 64, 64, 54, -kPi * 0.25, kPi * 0.25);
    Stroke(cr, 8);
    cairo_move_to(cr, 54, 86);
    cairo_line_to(cr, 54, 42);
    cairo_line_to(cr, 68, 42);
    cairo_arc(cr, 68, 54, 12, -kPi / 2, kPi / 2);
    cairo_line_to(cr, 54, 66);
    Stroke(cr, 9);
}

// Two chevrons pointing up: a burst of speed.
void Boost(cairo_t* cr) {
    for (double y : {20.0, 58.0}) {
        cairo_move_to(cr, 24, y + 44);
        cairo_line_to(cr, 64, y + 6);
        cairo_line_to(cr, 104, y + 44);
        Stroke(cr, 16);
    }
}

// Road arrows of the turn indicator: a stem rising from the bottom, then the head.
void Straight(cairo_t* cr) {
    cairo_move_to(cr, 64, 118);
    cairo_line_to(cr, 64, 40);
    Stroke(cr, 20);
    Polygon(cr, {{64, 8}, {98, 50}, {30, 50}});
    cairo_fill(cr);
}

void TurnLeft(cairo_t* cr) {
    cairo_move_to(cr, 84, 118);
    cairo_line_to(cr, 84, 70);
    cairo_arc_negative(cr, 64, 70, 20, 0, -kPi / 2);
    cairo_line_to(cr, 42, 50);
    Stroke(cr, 20);
    Polygon(cr, {{10, 50}, {46, 16}, {46, 84}});
    cairo_fill(cr);
}

void TurnRight(cairo_t* cr) {
    cairo_translate(cr, 128, 0);
    cairo_scale(cr, -1, 1);
    TurnLeft(cr);
}

// The minimap's marker of the truck: a chevron pointing up the map.
void TruckArrow(cairo_t* cr) {
    Polygon(cr, {{64, 6}, {112, 118}, {64, 90}, {16, 118}});
    cairo_fill(cr);
}

// Three linked nodes: the share sign.
void Share(cairo_t* cr) {
    cairo_move_to(cr, 90, 30);
    cairo_line_to(cr, 38, 64);
    cairo_line_to(cr, 90, 98);
    Stroke(cr, 10);
    const std::pair<double, double> nodes[] = {{90, 30}, {38, 64}, {90, 98}};
    for (auto [x, y] : nodes) {
        cairo_arc(cr, x, y, 17, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// A speech bubble with three dots of a message being typed.
void Message(cairo_t* cr) {
    RoundedRect(cr, 14, 20, 100, 72, 22);
    cairo_fill(cr);
    Polygon(cr, {{30, 84}, {26, 112}, {58, 88}});
    cairo_fill(cr);
    Cut(cr);
    for (double x : {40.0, 64.0, 88.0}) {
        cairo_arc(cr, x, 56, 7, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// An envelope with its flap folded down.
void Mail(cairo_t* cr) {
    RoundedRect(cr, 12, 28, 104, 72, 10);
    cairo_fill(cr);
    Cut(cr);
    cairo_move_to(cr, 22, 38);
    cairo_line_to(cr, 64, 70);
    cairo_line_to(cr, 106, 38);
    Stroke(cr, 8);
}

// Two chain links at a slant.
void Link(cairo_t* cr) {
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, -kPi / 4);
    for (double x : {-22.0, 22.0}) {
        RoundedRect(cr, x - 28, -16, 56, 32, 16);
        Stroke(cr, 11);
    }
}

// A framed picture: the sun over two hills.
void Photos(cairo_t* cr) {
    RoundedRect(cr, 12, 22, 104, 84, 12);
    cairo_fill(cr);
    Cut(cr);
    RoundedRect(cr, 22, 32, 84, 64, 5);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, 84, 50, 9, 0, 2 * kPi);
    cairo_fill(cr);
    Polygon(cr, {{22, 96}, {50, 58}, {70, 82}, {80, 70}, {106, 96}});
    cairo_fill(cr);
}

// A device sending waves to both sides: a share with the phones nearby.
void Nearby(cairo_t* cr) {
    RoundedRect(cr, 50, 30, 28, 68, 7);
    cairo_fill(cr);
    for (double r : {30.0, 46.0}) {
        cairo_arc(cr, 64, 64, r, -kPi / 5, kPi / 5);
        Stroke(cr, 8);
        cairo_arc(cr, 64, 64, r, kPi - kPi / 5, kPi + kPi / 5);
        Stroke(cr, 8);
    }
}

// Three dots in a row: more choices.
void More(cairo_t* cr) {
    for (double x : {30.0, 64.0, 98.0}) {
        cairo_arc(cr, x, 64, 12, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

}  // namespace

const std::vector<Icon>& IconCatalogue() {
    static const std::vector<Icon> icons{
        {"Jobs", Jobs},
        {"Store", Store},
        {"Workshop", Workshop},
        {"Camera", Camera},
        {"Gear", Gear},
        {"SignalLeft", SignalLeft},
        {"SignalRight", SignalRight},
        {"Hazard", Hazard},
        {"PedalGas", PedalGas},
        {"PedalBrake", PedalBrake},
        {"Handbrake", Handbrake},
        {"Boost", Boost},
        {"Straight", Straight},
        {"TurnLeft", TurnLeft},
        {"TurnRight", TurnRight},
        {"TruckArrow", TruckArrow},
        {"Share", Share},
        {"Message", Message},
        {"Mail", Mail},
        {"Link", Link},
        {"Photos", Photos},
        {"Nearby", Nearby},
        {"More", More},
    };
    return icons;
}

}  // namespace hudsprites
