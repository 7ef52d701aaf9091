// Commands that read, write, remember and check values by reference, and the stored settings.
#include <climits>
#include <cmath>
#include <ostream>

#include "platform/console/BuiltinCommands.h"
#include "platform/console/CommandParsing.h"
#include "platform/console/Console.h"
#include "platform/core/Runtime.h"
#include "platform/settings/SettingsStore.h"

namespace platform {
namespace {

// Reads values through the console's reference path and compares, prints, writes or remembers
// them. Both until and expect go through Check, which parses the line into an Expectation, reads
// the reference and compares; until then runs frames and repeats the reading until it matches or
// the limit ends. An Error result means the line could not be evaluated, while Fail means it was
// evaluated and the value did not match. The pref command writes to the settings store directly
// but reads through the reference path.
struct Expectation {
    std::string ref, op;
    Json expected;
    WaitLimit limit;
};

// `until` may end with a wait limit after the value.
bool ReadExpectation(const CommandLine& l, bool waiting, Expectation& e, std::string& error) {
    e.ref = l.Word(1);
    e.op = l.Word(2);
    const std::string valueText = l.Rest(3);
    // Only until looks for a limit. When none is written, e.limit keeps its default of 60 seconds.
    if (waiting ? WaitLimit::SplitValue(valueText, e.expected, e.limit)
                : ParseJsonValue(valueText, e.expected)) {
        return true;
    }
    error = "not a JSON value: " + valueText;
    return false;
}

// Runs both commands: expect reads the value once, until keeps reading it as frames pass. The
// reference and the operator are one word each, and the rest of the line is the value.
CommandResult Check(Console& console, const CommandLine& l, bool waiting) {
    const char* usage =
        waiting ? "usage: until REF OP VALUE [LIMIT]" : "usage: expect REF OP VALUE";
    if (l.Count() < 4) return CommandResult::Error(usage);
    Expectation e;
    std::string error;
    if (!ReadExpectation(l, waiting, e, error)) return CommandResult::Error(error);
    Json actual;
    bool ok = false;
    // The return value tells whether the comparison could be made, and ok tells whether it held.
    // Each call refreshes actual, so the failure message shows the last value read.
    auto check = [&]() {
        return console.References().Get(e.ref, actual, error) &&
               CompareValues(actual, e.op, e.expected, ok, error);
    };
    // The first reading comes before any frame, so a broken reference is reported at once and an
    // until that already holds runs no frames.
    if (!check()) return CommandResult::Error(error);
    if (waiting && !ok) {
        bool stillValid = true;
        console.RunFramesUntil(
            [&] {
                // A reference can stop resolving while frames run. Returning true ends the wait
                // early, and stillValid keeps that case apart from a match.
                if (!check()) {
                    stillValid = false;
                    return true;
                }
                return ok;
            },
            e.limit);
        if (!stillValid) return CommandResult::Error(error);
    }
    if (ok) return CommandResult::Ok();
    std::string m =
        e.ref + " was " + JsonText(actual) + ", expected " + e.op + " " + JsonText(e.expected);
    if (waiting) m += " within " + e.limit.Text();
    return CommandResult::Fail(m);
}

// Picks the action by verb and exact word count, and a line that fits none falls through to the
// usage text. The set verbs accept extra words, since a string value may contain spaces.
CommandResult Pref(Console& console, const CommandLine& l, std::ostream& out) {
    SettingsStore* store = console.GetRuntime().Settings();
    if (!store) return CommandResult::Error("no settings store");
    const std::string& verb = l.Word(1);
    if (verb == "clear" && l.Count() == 2) {
        store->DeleteAll();
        return CommandResult::Ok();
    }
    if (verb == "delete" && l.Count() == 3) {
        store->DeleteKey(l.Word(2));
        return CommandResult::Ok();
    }
    if (verb == "get" && l.Count() == 3) {
        Json v;
        std::string error;
        // Uses the same path as "get pref:KEY", so both commands show a setting in the same form.
        console.References().Get("pref:" + l.Word(2), v, error);
        out << "pref:" << l.Word(2) << " = " << JsonText(v) << "\n";
        return CommandResult::Ok();
    }
    if (l.Count() >= 4 && (verb == "set-int" || verb == "set-float" || verb == "set-string")) {
        const std::string& key = l.Word(2);
        std::string value = l.Rest(3);
        double n = 0;
        // With set-string, "hello" in quotes and a bare hello both store hello, while a bare 12 is
        // stored as the text 12 because it parses as a number and not as a string.
        if (verb == "set-string") {
            Json j;
            // A JSON string is unquoted; anything else is taken as written.
            store->SetString(
                key, ParseJsonValue(value, j) && j.is_string() ? j.get<std::string>() : value);
        } else if (!ParseNumber(value, n)) {
            return CommandResult::Error("not a number: " + value);
        } else if (verb == "set-int") {
            // Both limits are tested before the cast, since converting a double outside int's
            // range is undefined. 7.0 passes as 7, while 7.5 and 3000000000 are refused.
            if (n != std::floor(n) || n < INT_MIN || n > INT_MAX) {
                return CommandResult::Error("not a 32-bit whole number: " + value);
            }
            store->SetInt(key, static_cast<int>(n));
        } else {
            store->SetFloat(key, static_cast<float>(n));
        }
        return CommandResult::Ok();
    }
    return CommandResult::Error(
        "usage: pref set-int|set-float|set-string KEY VALUE, get KEY, delete KEY, clear");
}

}  // namespace

// Registers the value commands. The handlers keep the console and its reference path by reference,
// so both have to outlive the registered commands.
void AddValueCommands(Console& console) {
    ReferencePath& refs = console.References();
    console.AddCommand(
        "until", "until REF OP VALUE [SECONDS | N frames | S game-seconds]",
        [&console](const CommandLine& l, std::ostream&) { return Check(console, l, true); });
    console.AddCommand(
        "expect", "expect REF OP VALUE",
        [&console](const CommandLine& l, std::ostream&) { return Check(console, l, false); });
    console.AddCommand("get", "get REF", [&refs](const CommandLine& l, std::ostream& out) {
        // Takes exactly one word, so a reference that contains spaces has to go through call.
        if (l.Count() != 2) return CommandResult::Error("usage: get REF");
        Json v;
        std::string error;
        if (!refs.Get(l.Word(1), v, error)) return CommandResult::Error(error);
        out << l.Word(1) << " = " << JsonText(v) << "\n";
        return CommandResult::Ok();
    });
    console.AddCommand("call", "call REF", [&refs](const CommandLine& l, std::ostream& out) {
        if (l.Count() < 2) return CommandResult::Error("usage: call REF");
        // Takes the whole rest of the line, so a call whose arguments contain spaces stays in one
        // piece.
        std::string ref = l.Rest(1);
        Json v;
        std::string error;
        if (!refs.Get(ref, v, error)) return CommandResult::Error(error);
        out << ref << " = " << JsonText(v) << "\n";
        return CommandResult::Ok();
    });
    console.AddCommand("set", "set REF VALUE", [&refs](const CommandLine& l, std::ostream&) {
        if (l.Count() < 3) return CommandResult::Error("usage: set REF VALUE");
        Json v;
        // The reference is one word and everything after it is the value, so JSON with spaces such
        // as [1, 2] needs no quoting.
        if (!ParseJsonValue(l.Rest(2), v))
            return CommandResult::Error("not a JSON value: " + l.Rest(2));
        std::string error;
        if (!refs.Set(l.Word(1), v, error)) return CommandResult::Error(error);
        return CommandResult::Ok();
    });
    console.AddCommand("let", "let NAME REF",
                       [&console, &refs](const CommandLine& l, std::ostream&) {
                           if (l.Count() < 3) return CommandResult::Error("usage: let NAME REF");
                           Json v;
                           std::string error;
                           // The name is one word and the rest of the line is the reference, so
                           // the result of a call with spaces can be remembered too. A failed read
                           // returns before Remember, leaving the name as it was.
                           if (!refs.Get(l.Rest(2), v, error)) return CommandResult::Error(error);
                           console.Remember(l.Word(1), v);
                           return CommandResult::Ok();
                       });
    console.AddCommand(
        "pref", "pref set-int|set-float|set-string KEY VALUE | get KEY | delete KEY | clear",
        [&console](const CommandLine& l, std::ostream& out) { return Pref(console, l, out); });
}

}  // namespace platform
