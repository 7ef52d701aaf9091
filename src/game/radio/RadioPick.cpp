// The two no-repeat rules and the seeded draw.
#include "RadioPick.h"

#include <random>

#include "platform/core/Runtime.h"

namespace game {

std::optional<int> RadioPick::NextLocution(int count, int last, int draw) {
    if (count <= 0) return std::nullopt;
    if (draw != last) return draw;
    return draw + 1 == count ? 0 : draw + 1;
}

std::optional<int> RadioPick::NextSong(int count, int last, const std::function<int()>& draw) {
    if (count <= 0) return std::nullopt;
    if (count == 1) return 0;
    int picked = draw();
    while (picked == last) picked = draw();
    return picked;
}

int RadioPick::Draw(int count) {
    platform::Runtime* runtime = platform::Runtime::Current();
    if (!runtime || count <= 1) return 0;
    std::uniform_int_distribution<int> draw(0, count - 1);
    return draw(runtime->Random());
}

}  // namespace game
