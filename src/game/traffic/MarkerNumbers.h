// The numbered markers that simple movers walk: reading a marker's number from its name and
// choosing the one after it, back to 1 after the last.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// The whole number `text` is made of, or none (empty, signs, spaces or other characters).
std::optional<int> ParseMarkerNumber(std::string_view text);
// The marker after `number` on a chain of `count` markers numbered 1 … count.
int NextMarkerNumber(int number, std::size_t count);

}  // namespace game
