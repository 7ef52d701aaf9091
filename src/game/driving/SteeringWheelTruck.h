// The steering wheel in the cabin: turns with the player's steering, or in tilt mode with the
// device's sideways tilt averaged over the last frames.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class SteeringWheel;

class SteeringWheelTruck : public platform::Behaviour {
public:
    // Degrees of wheel per unit of input come out as steeringSpeed times this.
    static constexpr float kDegreesFactor = 0.035f;
    // The share of the player's steering the wheel turns by.
    static constexpr float kWheelInputShare = 0.5f;

    platform::Ref<platform::SceneObject> steeringWheel;
    float steeringSpeed = 0;
    // The first flagged axis, in the order x, y, z, is the one turned.
    bool rotatioAxisX = false;
    bool rotatioAxisY = false;
    bool rotatioAxisZ = false;
    int controlType = 0;  // the stored control type: 0 the on-screen wheel, 1 tilt
    std::vector<float> buffer;
    int bufferSize = 20;
    platform::Ref<SteeringWheel> steeringWheelController;

    void Start() override;
    void Update() override;

private:
    float Input();
    float TiltAverage();
};

}  // namespace game
