// The console's runner and its built-in commands.
#include "platform/console/Console.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace platform {
namespace {

bool ParseJson(const std::string& text, Json& out) {
    out = Json::parse(text, nullptr, false);
    return !out.is_discarded();
}

bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

void DumpObject(const SceneObject& o, int depth, std::ostream& out) {
    out << std::string(depth * 2, ' ') << o.name;
    if (!o.ActiveSelf()) out << " (inactive)";
    if (o.tag != "Untagged") out << " tag=" << o.tag;
    if (o.layer != 0) out << " layer=" << o.layer;
    for (const auto& c : o.Components()) out << " [" << c->TypeName() << (c->Enabled() ? "" : " off") << "]";
    out << "\n";
    for (const auto& child : o.Children()) DumpObject(*child, depth + 1, out);
}


// Whole frames for a count of any size: far past any run's length it is cut, since a
// double that large does not fit the loop's counter.
long FrameCount(double frames) {
    constexpr double kMostFrames = 1e15;
    return frames >= kMostFrames ? static_cast<long>(kMostFrames) : std::lround(frames);
}

bool QuitRequested() { return Device::State().quitRequested; }

}  // namespace

std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

CommandLine::CommandLine(std::string text) : text_(std::move(text)) {
    std::size_t i = 0;
    while (i < text_.size()) {
        while (i < text_.size() && std::isspace(static_cast<unsigned char>(text_[i]))) ++i;
        if (i >= text_.size()) break;
        std::size_t start = i;
        while (i < text_.size() && !std::isspace(static_cast<unsigned char>(text_[i]))) ++i;
        words_.push_back(text_.substr(start, i - start));
        starts_.push_back(start);
    }
}

const std::string& CommandLine::Word(std::size_t i) const {
    static const std::string empty;
    return i < words_.size() ? words_[i] : empty;
}

std::string CommandLine::Rest(std::size_t i) const {
    if (i >= starts_.size()) return "";
    std::string rest = text_.substr(starts_[i]);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    return rest;
}

Console::Console(Runtime& runtime, ConsoleHost host)
    : runtime_(runtime), host_(std::move(host)), references_(runtime) {
    references_.AddNamedValue("scene.name", {[this] { return Json(runtime_.ActiveSceneName()); }, {}});
    references_.AddNamedValue("time.scale", {[] { return Json(Time::TimeScale()); },
                                             [](const Json& v, std::string& error) {
                                                 if (!v.is_number()) {
                                                     error = "time.scale is a number";
                                                     return false;
                                                 }
                                                 Time::SetTimeScale(v.get<float>());
                                                 return true;
                                             }});
    references_.AddNamedValue("time.game", {[] { return Json(Time::GameTime()); }, {}});
    references_.AddNamedValue("time.frame", {[] { return Json(Time::FrameCount()); }, {}});
    AddBuiltins();
}

void Console::AddCommand(std::string name, std::string usage, Handler handler) {
    commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

std::string Console::Usage() const {
    std::string s;
    for (const auto& [name, c] : commands_) s += c.usage + "\n";
    return s;
}

void Console::Frame() {
    for (const auto& [axis, value] : heldAxes_) runtime_.InputNow().axes[axis] = value;
    for (const auto& f : beforeFrame) f();
    if (host_.frame) host_.frame();
}

bool Console::RunFramesUntil(const std::function<bool()>& done, double seconds) {
    const long frames = FrameCount(seconds / host_.frameSeconds);
    for (long i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
        if (QuitRequested()) break;
    }
    return done();
}

std::string Console::Substitute(const std::string& line) const {
    if (line.find('$') == std::string::npos) return line;
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '$') {
            out += line[i];
            continue;
        }
        std::size_t j = i + 1;
        while (j < line.size() && (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_')) ++j;
        auto it = variables_.find(line.substr(i + 1, j - i - 1));
        if (j == i + 1 || it == variables_.end()) {
            out += line[i];
            continue;
        }
        out += JsonText(it->second);
        i = j - 1;
    }
    return out;
}

CommandResult Console::RunLine(const std::string& raw, std::ostream& out) {
    std::string text = raw;
    if (auto hash = text.find_first_not_of(" \t"); hash == std::string::npos || text[hash] == '#') {
        return CommandResult::Ok();
    }
    CommandLine line(Substitute(text));
    auto it = commands_.find(line.Word(0));
    if (it == commands_.end()) return CommandResult::Error("unknown command '" + line.Word(0) + "'");
    return it->second.handler(line, out);
}

int Console::RunScript(std::istream& in, const std::string& fileLabel, std::ostream& out) {
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        CommandResult r = RunLine(text, out);
        if (r.status == CommandResult::Status::Failed) {
            out << "FAIL " << fileLabel << ":" << lineNumber << ": " << r.message << std::endl;
            return 1;
        }
        if (r.status == CommandResult::Status::ScriptError) {
            out << "ERROR " << fileLabel << ":" << lineNumber << ": " << r.message << std::endl;
            return 2;
        }
        if (QuitRequested()) break;
    }
    out.flush();
    return 0;
}

void Console::AddBuiltins() {
    AddCommand("scene", "scene NAME", [this](const CommandLine& l, std::ostream&) {
        if (l.Count() != 2) return CommandResult::Error("usage: scene NAME");
        if (host_.bootPersistent) host_.bootPersistent();
        if (!runtime_.LoadSceneNow(l.Word(1))) return CommandResult::Error("scene " + l.Word(1) + " did not load");
        return CommandResult::Ok();
    });
    AddCommand("frames", "frames N", [this](const CommandLine& l, std::ostream&) {
        double n = 0;
        if (l.Count() != 2 || !ParseNumber(l.Word(1), n) || n < 0) return CommandResult::Error("usage: frames N");
        const long count = FrameCount(std::floor(n));
        for (long i = 0; i < count && !QuitRequested(); ++i) Frame();
        return CommandResult::Ok();
    });
    AddCommand("run", "run SECONDS", [this](const CommandLine& l, std::ostream&) {
        double s = 0;
        if (l.Count() != 2 || !ParseNumber(l.Word(1), s) || s < 0) return CommandResult::Error("usage: run SECONDS");
        RunFramesUntil([] { return false; }, s);
        return CommandResult::Ok();
    });

    auto expectation = [this](const CommandLine& l, bool waiting) -> CommandResult {
        const char* usage = waiting ? "usage: until REF OP VALUE [SECONDS]" : "usage: expect REF OP VALUE";
        if (l.Count() < 4) return CommandResult::Error(usage);
        std::string ref = l.Word(1), op = l.Word(2), valueText = l.Rest(3);
        double seconds = 60;
        Json expected;
        if (!ParseJson(valueText, expected)) {
            // `until` may end with a time limit after the value.
            std::size_t cut = valueText.find_last_of(" \t");
            if (!waiting || cut == std::string::npos || !ParseNumber(valueText.substr(cut + 1), seconds) ||
                !ParseJson(valueText.substr(0, cut), expected)) {
                return CommandResult::Error("not a JSON value: " + valueText);
            }
        } else if (waiting && l.Count() > 4) {
            // "until x == 1 5" parses as the JSON 1 only when no time limit follows.
            std::size_t cut = valueText.find_last_of(" \t");
            Json head;
            double s = 0;
            if (cut != std::string::npos && ParseNumber(valueText.substr(cut + 1), s) &&
                ParseJson(valueText.substr(0, cut), head)) {
                expected = head;
                seconds = s;
            }
        }
        std::string error;
        Json actual;
        bool ok = false;
        auto check = [&]() {
            if (!references_.Get(ref, actual, error)) return false;
            return CompareValues(actual, op, expected, ok, error);
        };
        if (!check()) return CommandResult::Error(error);
        if (waiting && !ok) {
            bool stillValid = true;
            RunFramesUntil([&] {
                if (!check()) {
                    stillValid = false;
                    return true;
                }
                return ok;
            }, seconds);
            if (!stillValid) return CommandResult::Error(error);
        }
        if (!ok) {
            std::string m = ref + " was " + JsonText(actual) + ", expected " + op + " " + JsonText(expected);
            if (waiting) m += Log::Concat(" within ", seconds, " s");
            return CommandResult::Fail(m);
        }
        return CommandResult::Ok();
    };
    AddCommand("until", "until REF OP VALUE [SECONDS]",
               [expectation](const CommandLine& l, std::ostream&) { return expectation(l, true); });
    AddCommand("expect", "expect REF OP VALUE",
               [expectation](const CommandLine& l, std::ostream&) { return expectation(l, false); });

    AddCommand("get", "get REF", [this](const CommandLine& l, std::ostream& out) {
        if (l.Count() != 2) return CommandResult::Error("usage: get REF");
        Json v;
        std::string error;
        if (!references_.Get(l.Word(1), v, error)) return CommandResult::Error(error);
        out << l.Word(1) << " = " << JsonText(v) << "\n";
        return CommandResult::Ok();
    });
    AddCommand("call", "call REF", [this](const CommandLine& l, std::ostream& out) {
        if (l.Count() < 2) return CommandResult::Error("usage: call REF");
        std::string ref = l.Rest(1);
        Json v;
        std::string error;
        if (!references_.Get(ref, v, error)) return CommandResult::Error(error);
        out << ref << " = " << JsonText(v) << "\n";
        return CommandResult::Ok();
    });
    AddCommand("set", "set REF VALUE", [this](const CommandLine& l, std::ostream&) {
        if (l.Count() < 3) return CommandResult::Error("usage: set REF VALUE");
        Json v;
        if (!ParseJson(l.Rest(2), v)) return CommandResult::Error("not a JSON value: " + l.Rest(2));
        std::string error;
        if (!references_.Set(l.Word(1), v, error)) return CommandResult::Error(error);
        return CommandResult::Ok();
    });
    AddCommand("let", "let NAME REF", [this](const CommandLine& l, std::ostream&) {
        if (l.Count() < 3) return CommandResult::Error("usage: let NAME REF");
        Json v;
        std::string error;
        if (!references_.Get(l.Rest(2), v, error)) return CommandResult::Error(error);
        variables_[l.Word(1)] = v;
        return CommandResult::Ok();
    });

    AddCommand("key", "key down|up KEY", [this](const CommandLine& l, std::ostream&) {
        if (l.Count() != 3 || (l.Word(1) != "down" && l.Word(1) != "up")) {
            return CommandResult::Error("usage: key down|up KEY");
        }
        if (l.Word(1) == "down") runtime_.InputNow().PressKey(l.Word(2));
        else runtime_.InputNow().ReleaseKey(l.Word(2));
        return CommandResult::Ok();
    });
    AddCommand("tilt", "tilt X Y Z", [this](const CommandLine& l, std::ostream&) {
        double v[3];
        if (l.Count() != 4 || !ParseNumber(l.Word(1), v[0]) || !ParseNumber(l.Word(2), v[1]) ||
            !ParseNumber(l.Word(3), v[2])) {
            return CommandResult::Error("usage: tilt X Y Z");
        }
        runtime_.InputNow().acceleration = Vec3(v[0], v[1], v[2]);
        return CommandResult::Ok();
    });
    AddCommand("axis", "axis NAME VALUE", [this](const CommandLine& l, std::ostream&) {
        // Axis names may hold a space ("Mouse X"): the value is the last word.
        double v = 0;
        if (l.Count() < 3 || !ParseNumber(l.Word(l.Count() - 1), v)) return CommandResult::Error("usage: axis NAME VALUE");
        std::string rest = l.Rest(1);
        std::string name = rest.substr(0, rest.find_last_of(" \t"));
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        if (v == 0) heldAxes_.erase(name);
        else heldAxes_[name] = static_cast<float>(v);
        runtime_.InputNow().axes[name] = static_cast<float>(v);
        return CommandResult::Ok();
    });
    AddCommand("pointer", "pointer down|drag|up X Y", [this](const CommandLine& l, std::ostream&) {
        double x = 0, y = 0;
        const std::string& phase = l.Word(1);
        if (l.Count() != 4 || !ParseNumber(l.Word(2), x) || !ParseNumber(l.Word(3), y) ||
            (phase != "down" && phase != "drag" && phase != "up")) {
            return CommandResult::Error("usage: pointer down|drag|up X Y");
        }
        PointerPhase p = phase == "down" ? PointerPhase::Down : phase == "drag" ? PointerPhase::Drag : PointerPhase::Up;
        runtime_.InputNow().pointerQueue.push_back({p, Vec2(x, y), 0});
        return CommandResult::Ok();
    });

    AddCommand("pref", "pref set-int|set-float|set-string KEY VALUE | get KEY | delete KEY | clear",
               [this](const CommandLine& l, std::ostream& out) {
                   SettingsStore* store = runtime_.Settings();
                   if (!store) return CommandResult::Error("no settings store");
                   const std::string& verb = l.Word(1);
                   if (verb == "clear" && l.Count() == 2) {
                       store->DeleteAll();
                       return CommandResult::Ok();
                   }
                   if ((verb == "get" || verb == "delete") && l.Count() == 3) {
                       if (verb == "delete") {
                           store->DeleteKey(l.Word(2));
                           return CommandResult::Ok();
                       }
                       Json v;
                       std::string error;
                       references_.Get("pref:" + l.Word(2), v, error);
                       out << "pref:" << l.Word(2) << " = " << JsonText(v) << "\n";
                       return CommandResult::Ok();
                   }
                   if (l.Count() >= 4 && (verb == "set-int" || verb == "set-float" || verb == "set-string")) {
                       const std::string& key = l.Word(2);
                       std::string value = l.Rest(3);
                       double n = 0;
                       if (verb == "set-string") {
                           Json j;
                           // A JSON string is unquoted; anything else is taken as written.
                           store->SetString(key, ParseJson(value, j) && j.is_string() ? j.get<std::string>() : value);
                       } else if (!ParseNumber(value, n)) {
                           return CommandResult::Error("not a number: " + value);
                       } else if (verb == "set-int") {
                           if (n != std::floor(n) || n < INT_MIN || n > INT_MAX) {
                               return CommandResult::Error("not a 32-bit whole number: " + value);
                           }
                           store->SetInt(key, static_cast<int>(n));
                       } else {
                           store->SetFloat(key, static_cast<float>(n));
                       }
                       return CommandResult::Ok();
                   }
                   return CommandResult::Error("usage: pref set-int|set-float|set-string KEY VALUE, get KEY, delete KEY, clear");
               });

    AddCommand("move", "move PATH X Y Z [YAW]", [this](const CommandLine& l, std::ostream&) {
        double v[4] = {0, 0, 0, 0};
        bool ok = (l.Count() == 5 || l.Count() == 6);
        for (std::size_t i = 2; ok && i < l.Count(); ++i) ok = ParseNumber(l.Word(i), v[i - 2]);
        if (!ok) return CommandResult::Error("usage: move PATH X Y Z [YAW]");
        Json target;
        std::string error;
        if (!references_.Get(l.Word(1), target, error)) return CommandResult::Error(error);
        SceneObject* o = target.is_string() ? runtime_.FindByPath(target.get<std::string>().substr(
                                                  0, target.get<std::string>().find('#')))
                                            : nullptr;
        if (!o) return CommandResult::Error("no object at " + l.Word(1));
        o->transform.SetPosition(Vec3(v[0], v[1], v[2]));
        if (l.Count() == 6) o->transform.SetEulerAngles(Vec3(0, v[3], 0));
        for (const auto& hook : moveHooks) hook(*o);
        return CommandResult::Ok();
    });
    AddCommand("clock", "clock shift SECONDS", [](const CommandLine& l, std::ostream&) {
        double s = 0;
        if (l.Count() != 3 || l.Word(1) != "shift" || !ParseNumber(l.Word(2), s)) {
            return CommandResult::Error("usage: clock shift SECONDS");
        }
        Time::ShiftLocalClock(std::chrono::duration<double>(s));
        return CommandResult::Ok();
    });
    AddCommand("app", "app pause|resume", [this](const CommandLine& l, std::ostream&) {
        if (l.Count() != 2 || (l.Word(1) != "pause" && l.Word(1) != "resume")) {
            return CommandResult::Error("usage: app pause|resume");
        }
        runtime_.ApplicationPause(l.Word(1) == "pause");
        return CommandResult::Ok();
    });
    AddCommand("seed", "seed N", [this](const CommandLine& l, std::ostream&) {
        double n = 0;
        if (l.Count() != 2 || !ParseNumber(l.Word(1), n) || n < 0 || n > UINT32_MAX) {
            return CommandResult::Error("usage: seed N (0 to 4294967295)");
        }
        runtime_.Seed(static_cast<uint32_t>(n));
        return CommandResult::Ok();
    });
    AddCommand("print", "print TEXT", [](const CommandLine& l, std::ostream& out) {
        out << l.Rest(1) << "\n";
        return CommandResult::Ok();
    });
    AddCommand("dump", "dump [PATH]", [this](const CommandLine& l, std::ostream& out) {
        if (l.Count() == 2) {
            SceneObject* o = runtime_.FindByPath(l.Word(1));
            if (!o) return CommandResult::Error("no object at " + l.Word(1));
            DumpObject(*o, 0, out);
            return CommandResult::Ok();
        }
        out << "scene " << runtime_.ActiveSceneName() << "\n";
        for (const auto& root : runtime_.ActiveScene().Roots()) DumpObject(*root, 1, out);
        out << "whole run\n";
        for (const auto& root : runtime_.PersistentScene().Roots()) DumpObject(*root, 1, out);
        return CommandResult::Ok();
    });
    AddCommand("screenshot", "screenshot FILE", [this](const CommandLine& l, std::ostream&) {
        if (l.Count() != 2) return CommandResult::Error("usage: screenshot FILE");
        if (!host_.screenshot) return CommandResult::Error("screenshot needs the window backend");
        std::string error;
        if (!host_.screenshot(l.Word(1), error)) return CommandResult::Error(error);
        return CommandResult::Ok();
    });
    AddCommand("help", "help", [this](const CommandLine&, std::ostream& out) {
        out << Usage();
        return CommandResult::Ok();
    });
}

}  // namespace platform
