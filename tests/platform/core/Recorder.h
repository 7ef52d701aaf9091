// A behaviour that writes every hook it receives into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform::test {

// Gives tests one journal for the whole process: being inline, the function shares its static list
// among all files that include it. Recorder appends "label:hook" lines to it, and the list grows
// until a test clears it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Behaviour {
public:
    std::string label = "r";
    bool recordFrames = false;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Note("FixedUpdate");
    }
    void Update() override {
        // Counted whether or not frames are journaled, so a test can check updates and keep its
        // journal short.
        ++updates;
        if (recordFrames) Note("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int updates = 0;

private:
    // Reads the label at the moment of the hook; changing it later leaves earlier lines as they
    // were.
    void Note(const char* hook) { Journal().push_back(label + ":" + hook); }
};

}  // namespace platform::test
