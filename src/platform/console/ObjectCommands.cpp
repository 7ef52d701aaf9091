// Commands about the scene's objects and the run's output: move, dump, print, screenshot, help.
#include <ostream>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandParsing.h"
#include "platform/console/Console.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Registers console commands as lambdas that run later, write to the stream they are given and
// report through a CommandResult. Commands that take an object resolve its path through the
// console's references and hand on the error text when nothing is found there. DumpObject serves
// `dump`: it prints an object before its children and indents by two spaces per level. The lambdas
// hold references to the console and the runtime, so both must outlive the registered commands.
void DumpObject(const SceneObject& o, int depth, std::ostream& out) {
    out << std::string(depth * 2, ' ') << o.name;
    // This is the object's own flag, so a child that is off just because its parent is off carries
    // no mark.
    if (!o.ActiveSelf()) out << " (inactive)";
    // A line without `tag=` or `layer=` means exactly "Untagged" and layer 0.
    if (o.tag != "Untagged") out << " tag=" << o.tag;
    if (o.layer != 0) out << " layer=" << o.layer;
    for (const auto& c : o.Components())
        out << " [" << c->TypeName() << (c->Enabled() ? "" : " off") << "]";
    out << "\n";
    for (const auto& child : o.Children()) DumpObject(*child, depth + 1, out);
}

}  // namespace

void AddObjectCommands(Console& console) {
    Runtime& runtime = console.GetRuntime();
    console.AddCommand("move", "move PATH X Y Z [YAW]",
                       [&console](const CommandLine& l, std::ostream&) {
                           // Word 0 is the command and word 1 the path, so numbers start at word
                           // 2: `move /A 1 2 3 90` has six words and fills v with 1, 2, 3, 90.
                           // Parsing stops at the first bad number, before the object is looked up
                           // or changed.
                           double v[4] = {0, 0, 0, 0};
                           bool ok = (l.Count() == 5 || l.Count() == 6);
                           for (std::size_t i = 2; ok && i < l.Count(); ++i)
                               ok = ParseNumber(l.Word(i), v[i - 2]);
                           if (!ok) return CommandResult::Error("usage: move PATH X Y Z [YAW]");
                           std::string error;
                           SceneObject* o = console.References().ObjectAt(l.Word(1), error);
                           if (!o) return CommandResult::Error(error);
                           o->transform.SetPosition(Vec3(v[0], v[1], v[2]));
                           // Without YAW the rotation stays as it was; with it, the x and z angles
                           // become zero as well.
                           if (l.Count() == 6) o->transform.SetEulerAngles(Vec3(0, v[3], 0));
                           // Hooks run once the transform is final. The list is read on every
                           // move, so a hook added after this registration still takes part.
                           for (const auto& hook : console.moveHooks) hook(*o);
                           return CommandResult::Ok();
                       });
    console.AddCommand("dump", "dump [PATH]",
                       [&console, &runtime](const CommandLine& l, std::ostream& out) {
                           // With a path, that object is the top of the listing at depth 0; the
                           // scene listings below start at depth 1 to sit under their headings.
                           if (l.Count() == 2) {
                               std::string error;
                               SceneObject* o = console.References().ObjectAt(l.Word(1), error);
                               if (!o) return CommandResult::Error(error);
                               DumpObject(*o, 0, out);
                               return CommandResult::Ok();
                           }
                           out << "scene " << runtime.ActiveSceneName() << "\n";
                           for (const auto& root : runtime.ActiveScene().Roots())
                               DumpObject(*root, 1, out);
                           out << "whole run\n";
                           for (const auto& root : runtime.PersistentScene().Roots())
                               DumpObject(*root, 1, out);
                           return CommandResult::Ok();
                       });
    console.AddCommand("print", "print TEXT", [](const CommandLine& l, std::ostream& out) {
        out << l.Rest(1) << "\n";
        return CommandResult::Ok();
    });
    console.AddCommand("screenshot", "screenshot FILE",
                       [&console](const CommandLine& l, std::ostream&) {
                           if (l.Count() != 2)
                               return CommandResult::Error("usage: screenshot FILE");
                           // The host may offer no screenshot function, so this is tested on each
                           // run before the call.
                           if (!console.Host().screenshot)
                               return CommandResult::Error("screenshot needs the window backend");
                           std::string error;
                           if (!console.Host().screenshot(l.Word(1), error))
                               return CommandResult::Error(error);
                           return CommandResult::Ok();
                       });
    console.AddCommand("help", "help", [&console](const CommandLine&, std::ostream& out) {
        out << console.Usage();
        return CommandResult::Ok();
    });
}

}  // namespace platform
