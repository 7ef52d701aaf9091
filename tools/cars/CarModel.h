// The traffic car models: their size, wheels, the side profile of the body as keys from the
// nose back, the lamps and panels on the nose and tail, mass, and the body colours.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace cars {

// What covers the top of the body or the side above the belt line from one key to the next.
enum class Surface { Paint, Glass, Bed };

struct ProfileKey {
    float s;      // metres back from the nose
    float top;    // height of the roof, bonnet or boot lid
    float belt;   // height of the belt line (bottom of the side glass)
    float width;  // share of the half width there: the nose and tail are rounded in plan
    Surface onTop = Surface::Paint;      // from this key to the next
    Surface aboveBelt = Surface::Paint;  // the side above the belt line, likewise
};

// A rectangle on the nose or tail face, in metres: x its centre from the centre line (mirrored
// to both sides when `pair`), y its bottom above the ground. On the sides (always both) x is
// its centre's distance back from the nose.
struct FacePanel {
    float x, y, w, h;
    int cell;  // index into kPanelCells
    bool pair = false;
};

enum PanelCell {
    kHeadLamp,
    kTailLamp,
    kGrille,
    kPlate,
    kGlassCell,
    kBlackCell,
    kIndicator,
    kDestination,
    kChromeCell
};

struct CarModel {
    std::string name;
    float width, wheelbase, frontOverhang, length;
    float floor;  // height of the underbody
    float wheelRadius, wheelWidth;
    bool dualRear = false;  // twin rear tyres (the bus)
    bool paintedBumpers = true;
    float bedFloor = 0;  // height of an open bed's floor (the pickup)
    std::vector<ProfileKey> profile;
    std::vector<FacePanel> nose, tail, side;
    std::vector<FacePanel> cabBack;  // on the back of a cab over an open bed
    float mass;
    float crown = 0.04f;      // the roof's rise at the centre line
    float roofWidth = 0.84f;  // the roof's share of the half width (the glass leans in)
};

const std::vector<CarModel>& CarModels();

struct BodyColour {
    std::string name;
    std::array<float, 3> rgb;
};
// The paint list every car carries; an instance "<Model> <n>" wears colour n.
const std::vector<BodyColour>& BodyColours();

}  // namespace cars
