// Reads the route and the truck every frame; the work is one pass over the route's corners.
#include "TurnArrow.h"

#include <algorithm>
#include <cmath>

#include "RouteCalculator.h"
#include "game/drive/DriveState.h"
#include "platform/core/Reflection.h"
#include "platform/culture/CultureFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Shows the next turn on the drawn route and the distance to it. Each Update takes the route from
// RouteCalculator and the truck from DriveState, lets NextTurn pick the corner, and passes its
// distance through DistanceText to the label.
std::string TurnArrow::DistanceText(float metres) {
    constexpr float kKilometre = 1000.0f;
    // Rounded first, so 996 m reads "1.0 km" rather than "1000 m".
    const float tens = std::nearbyint(std::max(metres, 0.0f) / 10.0f) * 10.0f;
    // 443 becomes "440 m", and a negative distance is clamped to "0 m". With the default rounding,
    // halves go to the even ten, so 25 reads "20 m".
    if (tens < kKilometre) return std::to_string(static_cast<int>(tens)) + " m";
    // Uses the unrounded metres, so 1234 is formatted from 1.234 to one decimal.
    return platform::CultureFormat::Current().Decimal(metres / kKilometre, 1) + " km";
}

void TurnArrow::Update() {
    const std::span<const platform::Vec3> route = RouteCalculator::Route();
    const platform::SceneObject* truck = DriveState::TruckObject();
    // A single point has no leg to follow, so it counts as no route.
    const bool shown = truck && route.size() >= 2;
    if (platform::SceneObject* plate = panel.Get()) {
        // Switches the plate only when its state differs, not on every frame.
        if (plate->ActiveSelf() != shown) plate->SetActive(shown);
    }
    if (!shown) return;
    const NextTurnInfo next = NextTurn(route, truck->transform.Position());
    shownKind = next.kind;
    if (arrow) {
        arrow->sprite = next.kind == TurnKind::Left    ? leftSprite
                        : next.kind == TurnKind::Right ? rightSprite
                                                       : straightSprite;
    }
    if (textDistance) textDistance->text = DistanceText(next.distance);
}

LONGHAUL_REGISTER_TYPE(TurnArrow) {
    type.Base<platform::Behaviour>()
        .Field("panel", &TurnArrow::panel)
        .Field("arrow", &TurnArrow::arrow)
        .Field("textDistance", &TurnArrow::textDistance)
        .Field("straightSprite", &TurnArrow::straightSprite)
        .Field("leftSprite", &TurnArrow::leftSprite)
        .Field("rightSprite", &TurnArrow::rightSprite)
        .Field("shownKind", &TurnArrow::shownKind);
}

}  // namespace game
