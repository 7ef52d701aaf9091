// Enumerator names used as text (stored-key suffixes, object names, table lookups), read
// from one table per enumeration.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

namespace game {

template <typename E>
struct EnumEntry {
    std::string_view name;
    E value;
};

// Specialised beside each enumeration with a `static constexpr std::array entries`.
template <typename E>
struct EnumTraits;

// The enumerator's name; empty for a value that names no enumerator.
template <typename E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// The enumerator spelled exactly `name`.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// The enumerator whose name equals `name` in any mix of letter case (truck object names).
template <typename E>
std::optional<E> EnumFromNameIgnoringCase(std::string_view name) {
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    for (const auto& entry : EnumTraits<E>::entries) {
        if (std::ranges::equal(entry.name, name, {}, lower, lower)) return entry.value;
    }
    return std::nullopt;
}

}  // namespace game
