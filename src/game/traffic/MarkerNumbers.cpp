// Marker numbers: digits only, so a stray character never reads as a different marker.
#include "MarkerNumbers.h"

#include <charconv>

namespace game {

std::optional<int> ParseMarkerNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

int NextMarkerNumber(int number, std::size_t count) {
    return static_cast<std::size_t>(number) + 1 > count ? 1 : number + 1;
}

}  // namespace game
