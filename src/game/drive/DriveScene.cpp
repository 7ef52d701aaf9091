// The record of the live driving-scene controller.
#include "DriveScene.h"

#include "platform/core/Reflection.h"

namespace game {

platform::Ref<DriveScene> DriveScene::current_;

DriveScene* DriveScene::Current() { return current_.Get(); }

void DriveScene::Awake() { current_ = this; }

LONGHAUL_REGISTER_TYPE(DriveScene) { type.Base<platform::Behaviour>(); }

}  // namespace game
