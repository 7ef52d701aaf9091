// The dial face and bezel of the round gauges, the lamp's lens and the fuel pump pictogram.
#include "Sprites.h"

namespace hudsprites {
namespace {

constexpr Point kMiddle{64, 64};

float Disc(Point p) { return Circle(p, kMiddle, 62); }

float Ring(Point p) { return Subtract(Circle(p, kMiddle, 62), Circle(p, kMiddle, 53)); }

// A pump seen from the side: the body with its dial window, the base, and the hose rising to
// the nozzle hung on the right.
float FuelPump(Point p) {
    float body = RoundedBox(p, {22, 14}, {76, 108}, 9);
    body = Subtract(body, RoundedBox(p, {32, 25}, {66, 52}, 4));
    const float base = RoundedBox(p, {14, 102}, {84, 116}, 4);
    float hose = Capsule(p, {76, 40}, {96, 40}, 5);
    hose = Union(hose, Capsule(p, {98, 42}, {98, 86}, 5));
    hose = Union(hose, Capsule(p, {98, 86}, {86, 92}, 5));
    const float nozzle = Capsule(p, {98, 40}, {108, 24}, 6);
    return Union(Union(body, base), Union(hose, nozzle));
}

}  // namespace

const std::vector<Sprite>& Catalogue() {
    static const std::vector<Sprite> sprites{
        {"Disc", 128, Disc},
        {"Ring", 128, Ring},
        {"FuelPump", 128, FuelPump},
    };
    return sprites;
}

}  // namespace hudsprites
