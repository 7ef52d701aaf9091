// click/toggle/slider through the UI system's hit-testing and widget rules.
#include "platform/console/UiCommands.h"

#include <cstdlib>
#include <ostream>

#include "platform/console/Console.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// Registers three commands that act on a widget named by a path. Each one checks its words,
// resolves the path through the console's references, and passes the object to the UI system of
// the console's runtime. A path that resolves to nothing comes back as an error with the
// resolver's own message. The UI system decides whether the widget accepts the action.
void AddUiCommands(Console& console) {
    console.AddCommand("click", "click PATH", [&console](const CommandLine& l, std::ostream& out) {
        if (l.Count() != 2) return CommandResult::Error("usage: click PATH");
        std::string error;
        SceneObject* widget = console.References().ObjectAt(l.Word(1), error);
        if (!widget) return CommandResult::Error(error);
        if (!widget->ActiveInHierarchy()) return CommandResult::Error(l.Word(1) + " is not shown");
        // A tap that misses is reported in the output but is not an error: the command still
        // returns Ok, so a script that depends on the click has to check its effect. A hidden
        // widget, by contrast, was already refused above.
        if (!UiSystem::Of(console.GetRuntime()).Click(*widget)) {
            out << "click " << l.Word(1)
                << ": the tap did not reach it (covered, or not interactable)\n";
        }
        return CommandResult::Ok();
    });
    console.AddCommand(
        "toggle", "toggle PATH on|off", [&console](const CommandLine& l, std::ostream&) {
            if (l.Count() != 3 || (l.Word(2) != "on" && l.Word(2) != "off")) {
                return CommandResult::Error("usage: toggle PATH on|off");
            }
            std::string error;
            SceneObject* widget = console.References().ObjectAt(l.Word(1), error);
            if (!widget) return CommandResult::Error(error);
            // A refusal here is an error, unlike a missed click.
            if (!UiSystem::Of(console.GetRuntime()).SetToggle(*widget, l.Word(2) == "on")) {
                return CommandResult::Error(l.Word(1) + " is not an interactable toggle");
            }
            return CommandResult::Ok();
        });
    console.AddCommand(
        "slider", "slider PATH VALUE", [&console](const CommandLine& l, std::ostream&) {
            char* end = nullptr;
            // The number is parsed only when the word count is right; otherwise end stays null and
            // the next test gives the usage message.
            float value = l.Count() == 3 ? std::strtof(l.Word(2).c_str(), &end) : 0.0f;
            // strtof stops at the first character it cannot use, so "0.5x" leaves end at the x and
            // is refused rather than read as 0.5.
            if (l.Count() != 3 || !end || *end != '\0')
                return CommandResult::Error("usage: slider PATH VALUE");
            std::string error;
            SceneObject* widget = console.References().ObjectAt(l.Word(1), error);
            if (!widget) return CommandResult::Error(error);
            if (!UiSystem::Of(console.GetRuntime()).SetSlider(*widget, value)) {
                return CommandResult::Error(l.Word(1) + " is not an interactable slider");
            }
            return CommandResult::Ok();
        });
}

}  // namespace platform
