// Where the parts of one truck model go, in the truck's own space: x right, y up, z forward,
// the ground at y = 0 and the middle of the wheelbase at z = 0.
#pragma once

#include "TruckModel.h"

namespace game {

class TruckLayout {
public:
    explicit TruckLayout(const TruckModel& model);

    // z of a point `fromFront` metres behind the front bumper.
    float Z(float fromFront) const { return front_ - fromFront; }
    float AxleZ(int axle) const;
    float WheelX(int axle) const;
    float TyreWidth(int axle) const;
    bool Steered(int axle) const { return axle < model_.steeredAxles; }

    static constexpr float kSuspensionTravel = 0.3f;
    // Share of the travel the springs take under the empty truck.
    static constexpr float kRestCompression = 0.4f;

    float frameTop = 0;  // top of the chassis rails
    float cabFloor = 0;
    float cabFront = 0;  // z of the cab's front face
    float cabBack = 0;
    float cabRoof = 0;
    float beltLine = 0;  // bottom of the side windows
    float bodyFront = 0;
    float bodyBack = 0;
    float rear = 0;  // z of the rear end of the chassis
    float driverX = 0;
    float driverZ = 0;      // the driver's head, half a metre behind the steering wheel
    float wheelMountY = 0;  // where the suspension rays start

private:
    const TruckModel& model_;
    float front_ = 0;
};

}  // namespace game
