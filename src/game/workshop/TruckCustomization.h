// One paint slot: a saved look of a truck (two paint colours and its door, hood and bumper
// decals) with the photo that previews it, and its stored JSON form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Math.h"

namespace game {

struct TruckCustomization {
    // The photo's limits: a preview is a few dozen kilobytes at the size the buttons show.
    static constexpr std::size_t kMaxPreviewBytes = 1 << 20;
    static constexpr int kMaxPreviewSide = 1024;

    bool hasData = false;
    // The photo, JPEG bytes in standard Base64; empty for a slot never saved.
    std::string previewImageB64;
    // Entry 0 the colour of paint 0, entry 1 that of paint 1.
    std::vector<platform::Color> listOfColors{platform::Color{}, platform::Color{}};
    // Texture names in the decal folder, or empty for none; the door name stands for both doors.
    std::string decalTextuteDoor;
    std::string decalTextuteHood;
    std::string decalTextuteBumper;

    platform::Json ToJson() const;
    // The slot of a stored object; an empty slot (one line logged, naming `where`) when the
    // object is not one, a member has the wrong type, a look lacks its two colours or a decal
    // name would leave the decal folder. Missing members keep their defaults, unknown ones
    // are ignored.
    static TruckCustomization FromJson(const platform::Json& slot, const std::string& where);
    // The photo's JPEG bytes; none (logged) when the slot has none or its text is too long or
    // not Base64.
    std::optional<std::vector<std::uint8_t>> PreviewPhoto() const;
};

}  // namespace game
