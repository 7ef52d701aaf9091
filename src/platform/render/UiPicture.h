// A UI image showing a picture from encoded bytes (a stored photo): decoded once, kept as a
// run-time texture under a name of the caller's choosing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/Image.h"

namespace platform {

class UiPicture {
public:
    // Decodes PNG or JPEG bytes into the run-time texture `textureName` and shows it, untinted,
    // on `image`. False (the codec logs why) when the bytes are no picture or one larger than
    // maxSide a side: the image and any texture of that name stay as they were, so a default
    // picture keeps showing.
    static bool Show(Image& image, const std::string& textureName,
                     std::span<const std::uint8_t> encoded, int maxSide);
};

}  // namespace platform
