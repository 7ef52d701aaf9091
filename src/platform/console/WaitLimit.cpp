// Reads a wait's limit off the end of a command line.
#include "WaitLimit.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace platform {
namespace {

// Splits a wait limit off text by working backwards from its last word. Parse reads text that is
// nothing but a limit, and SplitValue tries cuts of two words and then one, accepting a cut when
// Parse takes the tail and the part before it is JSON. The pieces are views into the caller's
// text, so that text has to stay alive while they are in use.
constexpr std::string_view kFrames = "frames";
constexpr std::string_view kGameSeconds = "game-seconds";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole word has to be consumed, so "5s" is refused. from_chars accepts "inf" and "nan", which
// is why finiteness is tested separately.
std::optional<double> Amount(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
        !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The text without its last word, and that word.
std::pair<std::string_view, std::string_view> CutLastWord(std::string_view text) {
    text = Trimmed(text);
    const auto cut = text.find_last_of(" \t");
    // A single word has nothing before it, so it is returned as the last word with an empty head.
    if (cut == std::string_view::npos) return {{}, text};
    return {Trimmed(text.substr(0, cut)), text.substr(cut + 1)};
}

bool ParsesAsJson(std::string_view text, Json& value) {
    // With exceptions turned off, bad JSON yields a discarded value, which is also what the
    // caller's value then holds.
    value = Json::parse(text, nullptr, false);
    return !value.is_discarded();
}

}  // namespace

std::optional<WaitLimit> WaitLimit::Parse(std::string_view text) {
    auto [head, last] = CutLastWord(text);
    Unit unit = Unit::seconds;
    if (last == kFrames || last == kGameSeconds) {
        unit = last == kFrames ? Unit::frames : Unit::gameSeconds;
        std::tie(head, last) = CutLastWord(head);
    }
    const std::optional<double> amount = Amount(last);
    // Words left in head mean there was more than a limit: "2 5 frames" is refused. A unit alone
    // leaves an empty amount, which is refused too.
    if (!head.empty() || !amount) return std::nullopt;
    return WaitLimit{*amount, unit};
}

bool WaitLimit::SplitValue(const std::string& text, Json& value, WaitLimit& limit) {
    // The limit is one word, or a number and its unit: try the longer cut first.
    std::string_view head = Trimmed(text);
    for (int words = 2; words >= 1; --words) {
        std::string_view before = head;
        for (int i = 0; i < words && !before.empty(); ++i) before = CutLastWord(before).first;
        // Skips a cut that leaves no value: for "1 5" the two-word cut takes everything, then the
        // one-word cut gives the value 1 and the tail 5.
        if (before.empty() || before.size() == head.size()) continue;
        const std::optional<WaitLimit> tail = Parse(head.substr(before.size()));
        if (tail && ParsesAsJson(before, value)) {
            limit = *tail;
            return true;
        }
    }
    // No limit was found, so the whole text has to be the value and limit is left as the caller
    // set it.
    return ParsesAsJson(head, value);
}

std::string WaitLimit::Text() const {
    std::ostringstream out;
    out << amount
        << (unit == Unit::frames        ? " frames"
            : unit == Unit::gameSeconds ? " game-seconds"
                                        : " s");
    return out.str();
}

}  // namespace platform
