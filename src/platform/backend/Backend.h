// What the app asks of the thing that runs the frames, so it drives the headless loop and the
// window the same way: open it, run one frame at a time, take a picture; closing is destroying.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // False (logged) when it cannot run here, such as no display or no GL.
    virtual bool Open() = 0;
    // One frame of the runtime; false, without running one, once the run is over (the window
    // was closed or the game asked to quit).
    virtual bool RunFrame() = 0;
    // The current picture as a PNG; false with the reason when there is none.
    virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace platform
