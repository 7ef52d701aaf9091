// The console's runner: command lines, variables, held axes and frames.
#include "platform/console/Console.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandParsing.h"
#include "platform/core/Device.h"
#include "platform/core/IsoDateTime.h"
#include "platform/core/Runtime.h"

namespace platform {

// Runs automation scripts against the game one line at a time. RunScript hands each line to
// RunLine, which puts in remembered variables, splits the result into words and calls the handler
// registered under the first word. Handlers that need time to pass go through RunFramesUntil and
// Frame, which re-apply the held axes before the host advances the game. Variables, held axes and
// commands live in the Console and so carry over from line to line.
std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Splits the text and notes where each word starts, so Rest can return the original spacing.
// `expect #Dash.Twice(1, 2) == 6` gives four words starting at 0, 7, 25 and 28, and Rest(2) is `==
// 6`.
CommandLine::CommandLine(std::string text) : text_(std::move(text)) {
    std::size_t i = 0;
    while (i < text_.size()) {
        while (i < text_.size() && std::isspace(static_cast<unsigned char>(text_[i]))) ++i;
        if (i >= text_.size()) break;
        std::size_t start = i;
        // Quoted names and argument lists keep their spaces: `get /"Minimap Canvas".active` and
        // `expect #Dash.Twice(1, 2) == 6` have their reference as one word.
        bool quoted = false;
        int depth = 0;
        for (; i < text_.size() &&
               (quoted || depth > 0 || !std::isspace(static_cast<unsigned char>(text_[i])));
             ++i) {
            // Steps over the escaped character, so a \" inside a quoted name does not end it.
            if (quoted && text_[i] == '\\') ++i;
            else if (text_[i] == '"') quoted = !quoted;
            else if (!quoted && text_[i] == '(') ++depth;
            else if (!quoted && text_[i] == ')' && depth > 0) --depth;
        }
        // A backslash as the last character inside quotes moves i one past the end; this brings it
        // back.
        i = std::min(i, text_.size());
        words_.push_back(text_.substr(start, i - start));
        starts_.push_back(start);
    }
}

// An index past the last word gives an empty string, so handlers may look at a word before
// checking the count.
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

// The built-in commands register last, when every member they reach through the console exists.
// Named values given an empty second function have no setter.
Console::Console(Runtime& runtime, ConsoleHost host)
    : runtime_(runtime), host_(std::move(host)), references_(runtime) {
    references_.AddNamedValue("scene.name",
                              {[this] { return Json(runtime_.ActiveSceneName()); }, {}});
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
    references_.AddNamedValue("time.local",
                              {[] { return Json(IsoDateTime::FormatLocal(Time::Now())); }, {}});
    AddRunCommands(*this);
    AddValueCommands(*this);
    AddInputCommands(*this);
    AddObjectCommands(*this);
}

void Console::AddCommand(std::string name, std::string usage, Handler handler) {
    // Assignment through the map lets a later registration replace an earlier one of the same
    // name.
    commands_[std::move(name)] = {std::move(usage), std::move(handler)};
}

std::string Console::Usage() const {
    std::string s;
    for (const auto& [name, c] : commands_) s += c.usage + "\n";
    return s;
}

void Console::HoldAxis(const std::string& name, float value) {
    if (value == 0) heldAxes_.erase(name);
    else heldAxes_[name] = value;
    // Also written when the value is 0: erasing the entry only stops the repeats, and the axis
    // itself still has to return to 0.
    runtime_.InputNow().axes[name] = value;
}

// Held axes go in before the hooks, so a hook can still change an axis for this frame.
void Console::Frame() {
    for (const auto& [axis, value] : heldAxes_) runtime_.InputNow().axes[axis] = value;
    for (const auto& f : beforeFrame) f();
    if (host_.frame) host_.frame();
}

bool Console::RunFramesUntil(const std::function<bool()>& done, double seconds) {
    return RunFramesUntil(done, WaitLimit{seconds, WaitLimit::Unit::seconds});
}

bool Console::RunFramesUntil(const std::function<bool()>& done, const WaitLimit& limit) {
    const GameClock& clock = runtime_.Clock();
    const bool onGameTime = limit.unit == WaitLimit::Unit::gameSeconds;
    const double gameEnd = clock.gameTime + limit.amount;
    // Seconds become frames at the host's rate: 2 seconds at 1/60 is 120 frames.
    const long frames = FrameCount(
        limit.unit == WaitLimit::Unit::frames ? limit.amount : limit.amount / host_.frameSeconds);
    // A paused game's clock stands still: a wait on game time gives up after this many frames of
    // it.
    constexpr long kStillFrames = 600;
    long still = 0;
    // The condition is tested before each frame, so one that already holds costs no frames.
    for (long i = 0; onGameTime ? clock.gameTime < gameEnd && still < kStillFrames : i < frames;
         ++i) {
        if (done()) return true;
        const double before = clock.gameTime;
        Frame();
        if (Device::State().quitRequested) break;
        // Counts frames in a row without game time; a single frame that moves the clock starts the
        // count again.
        still = clock.gameTime > before ? 0 : still + 1;
    }
    // A last test, since the final frame may have made the condition true. With a limit of zero it
    // is the only one.
    return done();
}

// Replaces each known `$NAME` by its value as JSON, so a string arrives with its quotes and stays
// one word when the line is split. Inserted text is not searched for further names.
std::string Console::Substitute(const std::string& line) const {
    if (line.find('$') == std::string::npos) return line;
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '$') {
            out += line[i];
            continue;
        }
        std::size_t j = i + 1;
        while (j < line.size() &&
               (std::isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_'))
            ++j;
        auto it = variables_.find(line.substr(i + 1, j - i - 1));
        // A lone `$` or an unknown name stays in the line as written.
        if (j == i + 1 || it == variables_.end()) {
            out += line[i];
            continue;
        }
        out += JsonText(it->second);
        // Leaves i on the name's last character, as the loop's own step moves past it. With N = 5,
        // `run $N` has i = 4 and j = 6, becomes `run 5` and goes on from 6.
        i = j - 1;
    }
    return out;
}

CommandResult Console::RunLine(const std::string& raw, std::ostream& out) {
    std::string text = raw;
    // Blank lines and comments are settled before substitution, so a variable's value cannot turn
    // a line into a comment.
    if (auto hash = text.find_first_not_of(" \t"); hash == std::string::npos || text[hash] == '#') {
        return CommandResult::Ok();
    }
    CommandLine line(Substitute(text));
    auto it = commands_.find(line.Word(0));
    if (it == commands_.end())
        return CommandResult::Error("unknown command '" + line.Word(0) + "'");
    return it->second.handler(line, out);
}

int Console::RunScript(std::istream& in, const std::string& fileLabel, std::ostream& out) {
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        // getline leaves the carriage return of files with Windows line ends.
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
        // A quit request ends the script early but still counts as success, with status 0.
        if (Device::State().quitRequested) break;
    }
    out.flush();
    return 0;
}

}  // namespace platform
