// The radio's choice of the next clip of a list, never the one played just before.
#pragma once

#include <functional>
#include <optional>
#include <random>

namespace game {

class RadioPick {
public:
    RadioPick() = delete;

    // `draw` in 0..count-1; a draw of `last` moves on to the next clip, wrapping to 0.
    static std::optional<int> NextLocution(int count, int last, int draw);
    // Draws (each in 0..count-1) until one differs from `last`. A single song is played
    // again, since no other could follow it; an empty list gives none.
    static std::optional<int> NextSong(int count, int last, const std::function<int()>& draw);
    // A uniform draw in 0..count-1 (0 for a list of one or none).
    static int Draw(int count, std::mt19937& random);
};

}  // namespace game
