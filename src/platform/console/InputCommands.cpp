// Commands that stand for the player's keys, tilt, axes and pointer.
#include <cctype>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandParsing.h"
#include "platform/console/Console.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"

namespace platform {

// Lets a script play the part of the player by writing straight into the runtime's current input.
// Each handler checks its whole line first and answers a malformed one with its usage as a script
// error, leaving the input untouched. Keys, tilt and pointer events go to the input directly,
// while axes go through the console, which writes them again before every frame it advances. The
// handlers keep references to the console or its runtime, so both must outlive the registered
// commands.
void AddInputCommands(Console& console) {
    Runtime& runtime = console.GetRuntime();
    console.AddCommand("key", "key down|up KEY", [&runtime](const CommandLine& l, std::ostream&) {
        if (l.Count() != 3 || (l.Word(1) != "down" && l.Word(1) != "up")) {
            return CommandResult::Error("usage: key down|up KEY");
        }
        if (l.Word(1) == "down") runtime.InputNow().PressKey(l.Word(2));
        else runtime.InputNow().ReleaseKey(l.Word(2));
        return CommandResult::Ok();
    });
    console.AddCommand("tilt", "tilt X Y Z", [&runtime](const CommandLine& l, std::ostream&) {
        double v[3];
        if (l.Count() != 4 || !ParseNumber(l.Word(1), v[0]) || !ParseNumber(l.Word(2), v[1]) ||
            !ParseNumber(l.Word(3), v[2])) {
            return CommandResult::Error("usage: tilt X Y Z");
        }
        runtime.InputNow().acceleration = Vec3(v[0], v[1], v[2]);
        return CommandResult::Ok();
    });
    console.AddCommand("axis", "axis NAME VALUE", [&console](const CommandLine& l, std::ostream&) {
        // Axis names may hold a space ("Mouse X"): the value is the last word.
        double v = 0;
        if (l.Count() < 3 || !ParseNumber(l.Word(l.Count() - 1), v))
            return CommandResult::Error("usage: axis NAME VALUE");
        // Works on the raw text because an unquoted name may span several words. For `axis "Mouse
        // X" 0.5` the rest is `"Mouse X" 0.5`; cutting at the last space leaves `"Mouse X"`, and
        // dropping the quotes gives `Mouse X`.
        std::string rest = l.Rest(1);
        std::string name = rest.substr(0, rest.find_last_of(" \t"));
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.pop_back();
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        console.HoldAxis(name, static_cast<float>(v));
        return CommandResult::Ok();
    });
    console.AddCommand(
        "pointer", "pointer down|drag|up X Y", [&runtime](const CommandLine& l, std::ostream&) {
            double x = 0, y = 0;
            const std::string& phase = l.Word(1);
            if (l.Count() != 4 || !ParseNumber(l.Word(2), x) || !ParseNumber(l.Word(3), y) ||
                (phase != "down" && phase != "drag" && phase != "up")) {
                return CommandResult::Error("usage: pointer down|drag|up X Y");
            }
            PointerPhase p = phase == "down"   ? PointerPhase::Down
                             : phase == "drag" ? PointerPhase::Drag
                                               : PointerPhase::Up;
            // Appended rather than overwritten, so a down and an up given before the next frame
            // both stay, in order.
            runtime.InputNow().pointerQueue.push_back({p, Vec2(x, y), 0});
            return CommandResult::Ok();
        });
}

}  // namespace platform
