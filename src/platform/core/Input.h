// What the player is doing this frame: keys, named axes, device tilt and pointer events,
// fed by a backend (window, headless, console) and read by the game.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Math.h"

namespace platform {

enum class PointerPhase { Down, Drag, Up };

// A pointer event in reference-canvas coordinates (1280x720, origin bottom-left).
struct PointerEvent {
    PointerPhase phase;
    Vec2 position;
    int pointerId = 0;
};

struct InputState {
    std::unordered_set<std::string> held;
    std::unordered_set<std::string> pressedThisFrame;
    std::unordered_set<std::string> releasedThisFrame;
    std::unordered_map<std::string, float> axes;
    Vec3 acceleration{0, 0, -1};
    std::vector<PointerEvent> pointerQueue;
    // Position of each pointer that is down, by id.
    std::unordered_map<int, Vec2> pointersDown;

    void PressKey(const std::string& key);
    void ReleaseKey(const std::string& key);
    // Called by the runtime when a frame ends: "pressed this frame" lasts one frame.
    void EndFrame();
};

// Static access for game code, reading the current runtime's state.
class Input {
public:
    // The device back key, the one name it is read by: Escape on a desktop; the backends hand
    // a phone's system back key in under the same name.
    static constexpr const char* kBackKey = "Escape";

    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static float GetAxis(std::string_view axis);
    static Vec3 Acceleration();
    static int TouchCount();
};

}  // namespace platform
