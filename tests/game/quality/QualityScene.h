// A small driving scene for the quality behaviours: a main camera, two terrains, both suns, the
// settings panel with its four level toggles in a group, the two switches and the buttons, on
// a live runtime with an in-memory settings store. The controller is added by the test, after
// it has chosen the device and the stored values, and it starts with the first frame.
#pragma once

#include <array>
#include <memory>

#include "game/quality/QualityController.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Terrain.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace game::test {

class QualityScene {
public:
    QualityScene();
    ~QualityScene();
    QualityScene(const QualityScene&) = delete;
    QualityScene& operator=(const QualityScene&) = delete;

    // The controller wired to the scene's panel, suns and terrains (found in the scene).
    QualityController& AddController();
    // Frames of 1/60 s of real time.
    void Frame(int count = 1);
    // Taps a level toggle as a finger would: through its group and its listeners.
    bool TapLevel(int level);
    float PixelError() const { return terrains[0]->heightmapPixelError; }

    platform::MemorySettingsStore store;
    std::unique_ptr<platform::Runtime> runtime;
    platform::Camera* mainCamera = nullptr;
    std::array<platform::Terrain*, 2> terrains{};
    platform::Light* sun = nullptr;
    platform::Light* sunNoShadow = nullptr;
    platform::SceneObject* panel = nullptr;
    std::array<platform::Toggle*, 4> levelToggles{};
    platform::Toggle* toggleShadow = nullptr;
    platform::Toggle* toggleVegetation = nullptr;
    platform::Button* buttonSettings = nullptr;
    platform::Button* buttonClose = nullptr;

private:
    platform::DeviceState savedDevice_;
};

}  // namespace game::test
