// The automation console: a line-based script run against the live game, used by QA,
// content designers and the scenario tests.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/ReferencePath.h"
#include "platform/console/WaitLimit.h"
#include "platform/core/Json.h"

namespace platform {

class Runtime;
class SceneObject;

// What a backend lends the console.
struct ConsoleHost {
    std::function<void()> frame;       // advance one frame
    double frameSeconds = 1.0 / 60.0;  // real seconds a frame stands for
    std::function<bool(const std::string& file, std::string& error)> screenshot;  // window only
    std::function<void()> bootPersistent;  // create the objects that live for the whole run
};

struct CommandResult {
    enum class Status { Ok, Failed, ScriptError } status = Status::Ok;
    std::string message;
    static CommandResult Ok() { return {}; }
    static CommandResult Fail(std::string m) { return {Status::Failed, std::move(m)}; }
    static CommandResult Error(std::string m) { return {Status::ScriptError, std::move(m)}; }
};

// The words of one command line, split at spaces outside double quotes and brackets; `Rest(i)`
// is the raw text from word i on.
class CommandLine {
public:
    explicit CommandLine(std::string text);
    std::size_t Count() const { return words_.size(); }
    const std::string& Word(std::size_t i) const;
    std::string Rest(std::size_t i) const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<std::size_t> starts_;
};

class Console {
public:
    using Handler = std::function<CommandResult(const CommandLine& line, std::ostream& out)>;

    Console(Runtime& runtime, ConsoleHost host);

    // Adds or replaces a command (the window, the UI and the game add theirs).
    void AddCommand(std::string name, std::string usage, Handler handler);
    ReferencePath& References() { return references_; }
    Runtime& GetRuntime() { return runtime_; }
    const ConsoleHost& Host() const { return host_; }
    // Runs after `move` has placed an object (physics clears its velocity there).
    std::vector<std::function<void(SceneObject&)>> moveHooks;
    // Runs before every frame the console advances (held axes are re-applied there).
    std::vector<std::function<void()>> beforeFrame;

    // Runs a whole script. Exit status: 0 when it ran to its end, 1 on the first failed
    // expectation, 2 on a script error.
    int RunScript(std::istream& in, const std::string& fileLabel, std::ostream& out);
    // One line, for the developer overlay.
    CommandResult RunLine(const std::string& line, std::ostream& out);
    // Advances frames until `done` holds or the limit is reached; plain seconds count frames at the
    // host's frame length.
    bool RunFramesUntil(const std::function<bool()>& done, double seconds);
    bool RunFramesUntil(const std::function<bool()>& done, const WaitLimit& limit);
    void Frame();

    std::string Usage() const;
    // `$NAME` in later lines stands for the value.
    void Remember(std::string name, Json value) { variables_[std::move(name)] = std::move(value); }
    // Holds a named input axis from frame to frame; 0 releases it.
    void HoldAxis(const std::string& name, float value);

private:
    std::string Substitute(const std::string& line) const;

    Runtime& runtime_;
    ConsoleHost host_;
    ReferencePath references_;
    struct Command {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, Json, std::less<>> variables_;
    std::map<std::string, float, std::less<>> heldAxes_;
};

// A value as one line of JSON; stored text that is not UTF-8 shows U+FFFD instead of failing.
std::string JsonText(const Json& value);

// A value as one line of JSON; stored text that is not UTF-8 shows U+FFFD instead of failing.
std::string JsonText(const Json& value);

// Compares a value with an expectation: == != < <= > >= ~= contains.
bool CompareValues(const Json& actual, std::string_view op, const Json& expected, bool& ok,
                   std::string& error);

}  // namespace platform
