// The countdown and its registration.
#include "destroyAfter.h"

#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace game {

// Adds up game time and destroys the object on the first update where the sum reaches
// `destroyTime`: with 5 and steps of 0.5, the tenth. Without a current runtime the object stays
// and the next update tries again.
void destroyAfter::Update() {
    timer += platform::Time::DeltaTime();
    if (timer < destroyTime) return;
    if (platform::Runtime* runtime = platform::Runtime::Current()) runtime->Destroy(Owner());
}

LONGHAUL_REGISTER_TYPE(destroyAfter) {
    type.Base<platform::Behaviour>()
        .Field("destroyTime", &destroyAfter::destroyTime)
        .Field("timer", &destroyAfter::timer);
}

}  // namespace game
