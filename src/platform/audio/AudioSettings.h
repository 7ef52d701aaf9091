// The global volume and pause of all sound, kept even when there is no output device.
#pragma once

namespace platform {

struct AudioSettings {
    // 0 (silent) to 1; applied on top of every source's own volume.
    static float volume;
    // While set, every playing source holds its place; isPlaying stays true.
    static bool pause;

    static float ClampedVolume();
    // Sound holds still: the global pause, or the app reported as paused.
    static bool Held();
};

}  // namespace platform
