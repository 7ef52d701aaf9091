// The turntable's turn on game time.
#include "StoreTurntable.h"

#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace game {

void StoreTurntable::Update() {
    GetTransform().Rotate({0.0f, degreesPerSecond * platform::Time::DeltaTime(), 0.0f});
}

LONGHAUL_REGISTER_TYPE(StoreTurntable) {
    type.Base<platform::Behaviour>().Field("degreesPerSecond", &StoreTurntable::degreesPerSecond);
}

}  // namespace game
