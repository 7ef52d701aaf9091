// Commands that drive the run: scenes, frames, time, the app's lifecycle and the random source.
#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandParsing.h"
#include "platform/console/Console.h"
#include "platform/core/Device.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {

// Registers the console commands that move a run along. Each handler checks its arguments first
// and answers with a usage error before changing anything, then hands the work to the console, the
// runtime or the clock. Both frames and run advance through the console rather than the runtime.
// The handlers that need the console or the runtime hold them by reference, so both have to
// outlive the registered commands.
void AddRunCommands(Console& console) {
    Runtime& runtime = console.GetRuntime();
    console.AddCommand("scene", "scene NAME",
                       [&console, &runtime](const CommandLine& l, std::ostream&) {
                           if (l.Count() != 2) return CommandResult::Error("usage: scene NAME");
                           // The hook is optional, so it is tested before the call. It runs before
                           // the load, so whatever it sets up is there when the scene's objects
                           // arrive.
                           if (console.Host().bootPersistent) console.Host().bootPersistent();
                           if (!runtime.LoadSceneNow(l.Word(1)))
                               return CommandResult::Error("scene " + l.Word(1) + " did not load");
                           return CommandResult::Ok();
                       });
    console.AddCommand("frames", "frames N", [&console](const CommandLine& l, std::ostream&) {
        double n = 0;
        if (l.Count() != 2 || !ParseNumber(l.Word(1), n) || n < 0)
            return CommandResult::Error("usage: frames N");
        // A fraction is dropped, so "frames 2.7" runs 2 frames and "frames 0.5" runs none.
        const long count = FrameCount(std::floor(n));
        // The quit flag is read before each frame, so a quit requested during frame 3 of 10 ends
        // the loop there, and the command still reports Ok.
        for (long i = 0; i < count && !Device::State().quitRequested; ++i) console.Frame();
        return CommandResult::Ok();
    });
    console.AddCommand(
        "run", "run SECONDS | N frames | S game-seconds",
        [&console](const CommandLine& l, std::ostream&) {
            const std::optional<WaitLimit> limit = WaitLimit::Parse(l.Rest(1));
            if (!limit)
                return CommandResult::Error("usage: run SECONDS | N frames | S game-seconds");
            // The condition is never met, so the wait is left to run to its limit.
            console.RunFramesUntil([] { return false; }, *limit);
            return CommandResult::Ok();
        });
    console.AddCommand("clock", "clock shift SECONDS", [](const CommandLine& l, std::ostream&) {
        double s = 0;
        if (l.Count() != 3 || l.Word(1) != "shift" || !ParseNumber(l.Word(2), s)) {
            return CommandResult::Error("usage: clock shift SECONDS");
        }
        Time::ShiftLocalClock(std::chrono::duration<double>(s));
        return CommandResult::Ok();
    });
    console.AddCommand("app", "app pause|resume", [&runtime](const CommandLine& l, std::ostream&) {
        if (l.Count() != 2 || (l.Word(1) != "pause" && l.Word(1) != "resume")) {
            return CommandResult::Error("usage: app pause|resume");
        }
        runtime.ApplicationPause(l.Word(1) == "pause");
        return CommandResult::Ok();
    });
    console.AddCommand("seed", "seed N", [&runtime](const CommandLine& l, std::ostream&) {
        double n = 0;
        // The range is checked while the number is still a double, because converting one outside
        // uint32_t's range is undefined. A fraction passes and is cut by the cast: 3.9 seeds with
        // 3.
        if (l.Count() != 2 || !ParseNumber(l.Word(1), n) || n < 0 || n > UINT32_MAX) {
            return CommandResult::Error("usage: seed N (0 to 4294967295)");
        }
        runtime.Seed(static_cast<uint32_t>(n));
        return CommandResult::Ok();
    });
}

}  // namespace platform
