// PNG and JPEG encoding of images, and decoding of image files of any common format.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "Bitmap.h"

namespace platform {

class ImageCodec {
public:
    static std::vector<uint8_t> EncodePng(const Bitmap& image);
    // Quality 1..100 (clamped); alpha is dropped.
    static std::vector<uint8_t> EncodeJpeg(const Bitmap& image, int quality);
    // None (logged) for bytes that are not an image.
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    // False (logged) when the file cannot be written.
    static bool WritePng(const std::filesystem::path& file, const Bitmap& image);
};

}  // namespace platform
