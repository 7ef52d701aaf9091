// Root letter, optional accidental, then one of the few qualities the songs use.
#include "Chords.h"

#include <array>
#include <optional>
#include <utility>

namespace radio {
namespace {

// Turns a chord name into a pitch class and a list of semitones by peeling the string from the
// left: letter, then accidental, then an exact suffix match. Both public functions run the same
// parse, so IsChordName rejects just those names for which ParseChord falls back to C major.
std::optional<Chord> Parse(std::string_view name) {
    static constexpr std::array<int, 7> kLetters{9, 11, 0, 2, 4, 5, 7};  // A … G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int root = kLetters[static_cast<std::size_t>(name[0] - 'A')];
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        root += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    static const std::array<std::pair<std::string_view, std::vector<int>>, 7> kQualities{{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7, 12}},
        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"6", {0, 4, 7, 9}},
    }};
    for (const auto& [suffix, intervals] : kQualities) {
        // Adding 12 keeps the remainder non-negative: Cb gives 0 - 1 = -1, which becomes 11.
        if (name == suffix) return Chord{(root + 12) % 12, intervals};
    }
    return std::nullopt;
}

}  // namespace

Chord ParseChord(std::string_view name) { return Parse(name).value_or(Chord{0, {0, 4, 7}}); }

bool IsChordName(std::string_view name) { return Parse(name).has_value(); }

}  // namespace radio
