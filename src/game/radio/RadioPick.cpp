// The two no-repeat rules and the seeded draw.
#include "RadioPick.h"

namespace game {

// Turns draws into clip indices under two different rules for avoiding the last one. A locution
// takes one draw and steps past a repeat: with 3 clips and `last` 2, a draw of 2 gives 0. A song
// is drawn again until it differs.
std::optional<int> RadioPick::NextLocution(int count, int last, int draw) {
    if (count <= 0) return std::nullopt;
    if (draw != last) return draw;
    return draw + 1 == count ? 0 : draw + 1;
}

std::optional<int> RadioPick::NextSong(int count, int last, const std::function<int()>& draw) {
    if (count <= 0) return std::nullopt;
    // Needed before the loop: with one song that was also the last, no draw could differ and the
    // loop would not end.
    if (count == 1) return 0;
    int picked = draw();
    while (picked == last) picked = draw();
    return picked;
}

int RadioPick::Draw(int count, std::mt19937& random) {
    // Also keeps the distribution's upper bound from falling below its lower one, which an empty
    // list would cause.
    if (count <= 1) return 0;
    std::uniform_int_distribution<int> draw(0, count - 1);
    return draw(random);
}

}  // namespace game
