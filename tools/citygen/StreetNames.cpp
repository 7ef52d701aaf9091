// A fixed table, so every seed's city reads the same and the street plan's random stream
// is left alone.
#include "StreetNames.h"

#include <array>

namespace game::citygen {
namespace {

// Extra names fail to compile, but too few would leave null entries at the end, so raising kLines
// means adding names here.
constexpr std::array<const char*, StreetNames::kLines> kCrossStreets = {
    "Quarry Road",   "Foundry Street", "Harbour Road",    "Alder Street",
    "Linden Street", "Market Street",  "Chestnut Street", "Willow Street",
    "Mill Road",     "Orchard Street", "Ridge Road",
};

// 11, 12 and 13 keep "th" in every hundred: 11 gives 11th and 112 gives 112th, while 21 gives
// 21st.
std::string Ordinal(int n) {
    const int lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

}  // namespace

std::string StreetNames::Avenue(int line) { return Ordinal(line + 1) + " Avenue"; }

// The index is not checked: `line` must be from 0 to kLines - 1.
std::string StreetNames::CrossStreet(int line) {
    return kCrossStreets[static_cast<std::size_t>(line)];
}

std::string StreetNames::Ring() { return "Circular Avenue"; }

// Only spaces are dropped: "1st Avenue" becomes "Street1stAvenue".
std::string StreetNames::SignImage(const std::string& name) {
    std::string image = "Street";
    for (char c : name) {
        if (c != ' ') image += c;
    }
    return image;
}

std::string StreetNames::SignTexture(const std::string& name) {
    return "Textures/Signs/" + SignImage(name);
}

}  // namespace game::citygen
