// Moves the kind of road to the front and drops the English ordinal ending.
#include "PortugueseStreets.h"

#include <array>
#include <cctype>
#include <utility>

namespace game::jobgen {
namespace {

// "4th" -> "4"; any other word stays.
std::string Cardinal(const std::string& word) {
    std::size_t digits = 0;
    while (digits < word.size() && std::isdigit(static_cast<unsigned char>(word[digits]))) {
        ++digits;
    }
    const std::string tail = word.substr(digits);
    const bool ordinal =
        digits > 0 && (tail == "st" || tail == "nd" || tail == "rd" || tail == "th");
    return ordinal ? word.substr(0, digits) : word;
}

}  // namespace

std::string PortugueseStreets::Name(const std::string& english) {
    static const std::array<std::pair<std::string, std::string>, 3> kKinds = {
        {{" Street", "Rua "}, {" Avenue", "Avenida "}, {" Road", "Estrada "}}};
    for (const auto& [suffix, kind] : kKinds) {
        if (english.size() > suffix.size() &&
            english.compare(english.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return kind + Cardinal(english.substr(0, english.size() - suffix.size()));
        }
    }
    return english;
}

}  // namespace game::jobgen
