// Layout figures derived from a model's proportions.
#include "TruckLayout.h"

#include <algorithm>

namespace game {

// Turns a model's distances from the front bumper into z positions about the middle of the
// wheelbase. front_ is set first because Z() subtracts from it: axles at 1.1 and 4.9 m give 3.0,
// so they land at z = 1.9 and -1.9. The axle list must not be empty, and the model must outlive
// the layout, which reads it again for the axle figures.
TruckLayout::TruckLayout(const TruckModel& model) : model_(model) {
    front_ = (model.axles.front() + model.axles.back()) * 0.5f;
    const float r = model.wheelRadius;
    wheelMountY = r + kSuspensionTravel * (1 - kRestCompression);
    frameTop = 2 * r + 0.12f;
    cabFloor = frameTop + (model.cab == CabShape::CabOver ? 0.25f : 0.05f);
    cabBottom = cabFloor - 0.1f;
    cabFront = Z(model.bonnetLength);
    cabBack = Z(model.bonnetLength + model.cabLength);
    cabRoof = cabFloor + model.cabHeight;
    beltLine = cabFloor + model.cabHeight * 0.45f;
    bonnetTop = beltLine - 0.1f;
    grilleTop = cabBottom + 0.06f + (beltLine - cabBottom) * 0.38f;
    bumperY = frameTop - 0.3f;
    bumperFront = Z(-0.025f);  // a little proud of the grille
    bodyFront = cabBack - 0.3f;
    bodyBack = bodyFront - model.bodyLength;
    rear = bodyBack;
    driverX = -model.width * 0.24f;
    driverZ = std::max(cabFront - 1.3f, cabBack + 0.45f);
}

float TruckLayout::AxleZ(int axle) const { return Z(model_.axles[static_cast<size_t>(axle)]); }

float TruckLayout::TyreWidth(int axle) const { return Steered(axle) ? 0.34f : 0.58f; }

// Sets the tyre's outer face 4 cm inside the truck's side: at 2.2 m wide, 0.89 for a steered wheel
// and 0.77 for a driven one.
float TruckLayout::WheelX(int axle) const {
    return model_.width * 0.5f - TyreWidth(axle) * 0.5f - 0.04f;
}

}  // namespace game
