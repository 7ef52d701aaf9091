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
    static constexpr float kBumperHeight = 0.35f;
    static constexpr float kBumperDepth = 0.25f;

    float frameTop = 0;  // top of the chassis rails
    float cabFloor = 0;
    float cabBottom = 0;  // lower edge of the cab shell
    float cabFront = 0;   // z of the cab's front face
    float cabBack = 0;
    float cabRoof = 0;
    float beltLine = 0;   // bottom of the side windows
    float bonnetTop = 0;  // middle of the bonnet's top panel (bonnet cabs)
    float grilleTop = 0;  // a cab-over's grille sits low, under a plain badge panel
    float bumperY = 0;    // middle of the front bumper
    float bumperFront = 0;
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
