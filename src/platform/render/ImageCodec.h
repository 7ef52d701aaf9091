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
    static constexpr int kMaxSide = 8192;

    // None (logged) for bytes that are not an image, or whose header claims more than maxSide
    // pixels a side (checked before any pixel memory is taken).
    static std::optional<Bitmap> Decode(std::span<const uint8_t> bytes, int maxSide = kMaxSide);
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    // The image goes to a temporary name in the same folder, which is renamed to `file` once
    // every byte is on disk: true means the whole file is there under its name, and a crash
    // on the way leaves no half file under it. False (logged) when it cannot be written; an
    // older file of that name is then left as it was.
    static bool WritePng(const std::filesystem::path& file, const Bitmap& image);
    static bool WriteJpeg(const std::filesystem::path& file, const Bitmap& image, int quality);
    // The same for bytes already encoded.
    static bool WriteWholeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);
};

}  // namespace platform
