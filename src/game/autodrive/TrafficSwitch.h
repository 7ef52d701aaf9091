// Takes the traffic out of a running scene, for the benchmarks' references and for checks that
// want the city empty: the cars and path vehicles go, the lights stop switching.
#pragma once

namespace platform {
class Runtime;
}  // namespace platform

namespace game {

class TrafficSwitch {
public:
    TrafficSwitch() = delete;

    // Deactivates every car, path vehicle and their spawning volume, and switches off the light
    // and path controllers (their lamps and poles stay); returns how many cars went.
    static int SwitchOff(platform::Runtime& runtime);
    // The same in the current runtime, for the console; 0 without one.
    static int SwitchOffHere();
};

}  // namespace game
