// Layout figures of a trailer from its model.
#include "TrailerLayout.h"

#include "TrailerHitch.h"

namespace game {

TrailerLayout::TrailerLayout(const TrailerModel& model) {
    axleZ = {kAxleSpacing * 0.5f, -kAxleSpacing * 0.5f};
    wheelX = kWidth * 0.5f - kTyreWidth * 0.5f - 0.05f;
    wheelMountY = kWheelRadius + kSuspensionTravel * (1 - kRestCompression);
    frameTop = 2 * kWheelRadius + 0.3f;
    frameBottom = kTrailerEyeHeight + 0.05f;
    bodyMid = kBodyAhead;
    bodyFront = bodyMid + model.bodyLength * 0.5f;
    bodyBack = bodyMid - model.bodyLength * 0.5f;
    eyeZ = bodyFront + model.drawbar;
    // Where the weight sits for the hitch to carry (1 - kWheelShare) of it.
    centreOfMassZ = eyeZ * (1 - kWheelShare);
}

}  // namespace game
