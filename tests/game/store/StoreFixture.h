// A small store on the game's content: a three-truck catalogue, a fresh profile with some
// cash, and a store controller wired to labels, buttons, toggles, a pivot and three models,
// stepped one 60 Hz frame at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TruckInfo.h"
#include "game/core/UserProfile.h"
#include "game/store/StoreController.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace game::test {

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture();
    ~StoreFixture() override;
    void SetUp() override;

    // Replaces the catalogue's entries; the default is kTrucks.
    void Catalogue(std::vector<TruckInfo> entries);
    // Builds the store scene and runs its first frame (the controller's start).
    StoreController& OpenStore();
    void Frames(int count);
    // The stored profile as a fresh process would read it.
    UserProfile StoredProfile() const;
    std::string Label(const platform::Ref<platform::Text>& text) const;
    bool Shown(const platform::Ref<platform::Button>& button) const;
    platform::SceneObject& Model(int index) const {
        return *models[static_cast<std::size_t>(index)];
    }

    // Names that exercise the matching rule: mixed case, a prefix and a suffix.
    static const std::vector<TruckInfo> kTrucks;

    platform::MemorySettingsStore store;
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    platform::UiSystem& ui = platform::UiSystem::Of(runtime);
    StoreController* controller = nullptr;
    std::vector<platform::SceneObject*> models;
    std::vector<std::vector<std::string>> launched;  // what the browser was asked to run

private:
    std::vector<TruckInfo> entries_ = kTrucks;
};

}  // namespace game::test
