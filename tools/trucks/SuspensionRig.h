// The truck's suspension as the player sees it: visible wheels posed by their colliders, per
// axle side an axle half that rides with its wheel, a shock absorber from a crossmember to the
// axle, and a leaf spring whose halves and shackle a clip poses from the axle's travel; and
// the behaviour that turns the cabin's steering wheel.
#pragma once

#include <string>

#include "PrefabParts.h"
#include "TruckLayout.h"

namespace game {

class SuspensionRig {
public:
    SuspensionRig(const TruckModel& model, const TruckLayout& layout);

    // The group of the wheel's tyre, rim and hub under the wheel collider's object, posed at
    // the collider's wheel; its parts are laid out about the wheel's centre.
    static Json VisibleWheel(const std::string& wheelId, Vec restCentre);
    Json Suspension() const;
    Json CabinWheelTurner() const;

private:
    Json AxleSide(int axle, float side) const;
    Json AxleHalf(int axle, float side, const std::string& id) const;
    Json Shock(int axle, float side, const std::string& shaftId) const;
    Json Pivot(int axle, float side, const std::string& id) const;
    Json LeafSpring(int axle, float side, const std::string& pivotId) const;

    const TruckModel& model_;
    const TruckLayout& layout_;
};

}  // namespace game
