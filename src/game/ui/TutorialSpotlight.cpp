// Placing the shade, the frame, the arrow and the card around the lit control each frame.
#include "TutorialSpotlight.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kPointerGap = 34.0f;     // canvas units between the hole and the arrow's centre
constexpr float kPointerRoom = 80.0f;    // what the arrow needs above the hole, else it goes below
// One full swing takes 2 pi / 5, about 1.26 seconds; the frame and the arrow share the same wave.
constexpr float kPulsePerSecond = 5.0f;  // radians of game time

// Places `rect` by its bottom-left corner in the parent's frame, whatever its scene data says.
void PlaceCorner(platform::RectTransform* rect, platform::Vec2 corner, platform::Vec2 size) {
    if (!rect) return;
    // With both anchors and the pivot on the parent's bottom-left corner, anchoredPosition is the
    // rectangle's own corner and sizeDelta its plain size.
    rect->anchorMin = rect->anchorMax = rect->pivot = platform::Vec2(0.0f);
    rect->anchoredPosition = corner;
    rect->sizeDelta = glm::max(size, platform::Vec2(0.0f));
}

void Show(platform::RectTransform* rect, bool shown) {
    if (rect) rect->Owner().SetActive(shown);
}

}  // namespace

void TutorialSpotlight::Focus(platform::SceneObject* control) {
    // Placing at once puts the light on the new control without waiting for the next frame's
    // LateUpdate.
    control_ = control;
    LateUpdate();
}

// Takes the control's four corners into this object's frame and grows a box around them, so a
// turned control gets the upright box that encloses it.
bool TutorialSpotlight::HoleAround(const platform::SceneObject& control, Hole& hole) const {
    const platform::UiRect space = platform::RectTransform::RectOf(Owner());
    const platform::Vec2 size = space.Size();
    bool first = true;
    for (platform::Vec2 corner : platform::RectTransform::RectOf(control).Corners()) {
        const std::optional<platform::Vec2> local = space.ToLocal(corner);
        if (!local) return false;
        // Measured from the bottom-left corner, the origin PlaceCorner works from, whatever this
        // object's pivot is.
        const platform::Vec2 p = *local - space.Min();
        hole.min = first ? p : glm::min(hole.min, p);
        hole.max = first ? p : glm::max(hole.max, p);
        first = false;
    }
    // Padding comes before the clamp. On a screen 800 wide with padding 10, a control from 5 to
    // 105 gives a hole from 0 to 115, while one from 850 to 950 collapses to 800 at both ends and
    // is reported as having no hole.
    hole.min = glm::clamp(hole.min - padding, platform::Vec2(0.0f), size);
    hole.max = glm::clamp(hole.max + padding, platform::Vec2(0.0f), size);
    return hole.max.x > hole.min.x && hole.max.y > hole.min.y;
}

void TutorialSpotlight::LateUpdate() {
    Hole hole;
    const platform::SceneObject* control = control_.Get();
    // A failed HoleAround may leave the hole half filled, so its result decides whether the hole
    // is passed on at all.
    Place(control && HoleAround(*control, hole) ? &hole : nullptr);
}

void TutorialSpotlight::Place(const Hole* hole) {
    const platform::Vec2 screen = platform::RectTransform::RectOf(Owner()).Size();
    const float wave = std::sin(static_cast<float>(platform::Time::GameTime()) * kPulsePerSecond);
    Show(frame.Get(), hole);
    Show(pointer.Get(), hole);
    float cardBottom = 0.0f;
    const float cardHeight = card ? card->sizeDelta.y : 0.0f;
    if (!hole) {
        // The bottom piece takes the whole screen and the other three shrink to nothing, so no
        // part is shaded twice.
        PlaceCorner(shadeBottom.Get(), {0, 0}, screen);
        PlaceCorner(shadeTop.Get(), {0, screen.y}, {0, 0});
        PlaceCorner(shadeLeft.Get(), {0, 0}, {0, 0});
        PlaceCorner(shadeRight.Get(), {screen.x, 0}, {0, 0});
        cardBottom = (screen.y - cardHeight) * 0.5f;
    } else {
        const platform::Vec2 lo = hole->min;
        const platform::Vec2 hi = hole->max;
        // The bottom and top pieces run the full width and the side pieces fill only the hole's
        // height, so they meet without overlapping. On 800 by 600 with a hole from (300, 200) to
        // (500, 260), the bottom is 800 by 200, the top 800 by 340, and each side 300 by 60.
        PlaceCorner(shadeBottom.Get(), {0, 0}, {screen.x, lo.y});
        PlaceCorner(shadeTop.Get(), {0, hi.y}, {screen.x, screen.y - hi.y});
        PlaceCorner(shadeLeft.Get(), {0, lo.y}, {lo.x, hi.y - lo.y});
        PlaceCorner(shadeRight.Get(), {hi.x, lo.y}, {screen.x - hi.x, hi.y - lo.y});
        const platform::Vec2 centre = (lo + hi) * 0.5f;
        if (platform::RectTransform* ring = frame.Get()) {
            PlaceCorner(ring, lo, hi - lo);
            // PlaceCorner leaves the pivot in the corner. It moves to the middle, and the position
            // with it, so that the scale of 0.975 to 1.025 swells evenly around the hole.
            ring->pivot = platform::Vec2(0.5f);
            ring->anchoredPosition = centre;
            const float pulse = 1.0f + 0.025f * wave;
            ring->Owner().transform.localScale = platform::Vec3(pulse, pulse, 1.0f);
        }
        if (platform::RectTransform* arrow = pointer.Get()) {
            // Pointing down from above the hole, or up from below it near the top edge.
            const bool above = hi.y + kPointerRoom <= screen.y;
            // The bob runs from 0 to 12 and is added to the gap, so the arrow's centre stays 34 to
            // 46 units from the hole.
            const float bob = 6.0f * (1.0f + wave);
            arrow->anchorMin = arrow->anchorMax = platform::Vec2(0.0f);
            arrow->pivot = platform::Vec2(0.5f);
            arrow->anchoredPosition = above ? platform::Vec2(centre.x, hi.y + kPointerGap + bob)
                                            : platform::Vec2(centre.x, lo.y - kPointerGap - bob);
            arrow->Owner().transform.SetLocalEulerAngles({0, 0, above ? 0.0f : 180.0f});
        }
        // The card keeps clear of the control: above it when the control is low, else below.
        cardBottom = centre.y < screen.y * 0.5f ? screen.y - margin - cardHeight : margin;
    }
    if (platform::RectTransform* panel = card.Get()) {
        panel->anchorMin = panel->anchorMax = platform::Vec2(0.0f);
        // The pivot is the middle of the card's bottom edge, so cardBottom can be used as its
        // height on the screen directly.
        panel->pivot = platform::Vec2(0.5f, 0.0f);
        panel->anchoredPosition = platform::Vec2(screen.x * 0.5f, cardBottom);
    }
}

LONGHAUL_REGISTER_TYPE(TutorialSpotlight) {
    type.Base<platform::Behaviour>()
        .Field("shadeTop", &TutorialSpotlight::shadeTop)
        .Field("shadeBottom", &TutorialSpotlight::shadeBottom)
        .Field("shadeLeft", &TutorialSpotlight::shadeLeft)
        .Field("shadeRight", &TutorialSpotlight::shadeRight)
        .Field("frame", &TutorialSpotlight::frame)
        .Field("pointer", &TutorialSpotlight::pointer)
        .Field("card", &TutorialSpotlight::card)
        .Field("padding", &TutorialSpotlight::padding)
        .Field("margin", &TutorialSpotlight::margin);
}

}  // namespace game
