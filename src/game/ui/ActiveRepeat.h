// A behaviour's repeating timer that runs only while the behaviour is active: the blinkers
// start it on each activation and stop it on each deactivation.
#pragma once

#include <string>
#include <utility>

namespace platform {
class Behaviour;
}  // namespace platform

namespace game {

class ActiveRepeat {
public:
    // `operation` is a reflected operation of the owner without arguments.
    explicit ActiveRepeat(std::string operation) : operation_(std::move(operation)) {}

    // After `firstDelay` game seconds, then every `period`. A period that is not positive is
    // logged and repeats nothing: the runtime would run such a timer a thousand times a frame.
    void Start(platform::Behaviour& owner, float firstDelay, float period) const;
    // A timer left running while inactive would run beside the next activation's one.
    void Stop(platform::Behaviour& owner) const;

private:
    std::string operation_;
};

}  // namespace game
