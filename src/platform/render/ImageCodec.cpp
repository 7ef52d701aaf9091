// The image codec on stb_image and stb_image_write (built in StbCodecs.cpp).
#include "ImageCodec.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {
namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

uint32_t ReadBigEndian(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// stb reserves memory for a PNG chunk by the length the chunk claims, before looking
// whether that much data follows; a PNG whose chunks run past its end is refused first.
bool PngChunksFit(std::span<const uint8_t> bytes) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return true;  // not a PNG
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = ReadBigEndian(bytes.data() + at);
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

// stb copies a JPEG Huffman table's symbols into room for 256 without checking their count,
// which the table's sixteen length counts can make up to 4080; a JPEG with such a table is
// refused first. Every FF C4 pair is checked, wherever stb might read a marker from, and read
// as stb reads it: tables follow while the segment's length lasts, and bytes past the end of
// the data count as 0.
bool JpegHuffmanTablesFit(std::span<const uint8_t> bytes) {
    // stb takes any run of FF before the start-of-image D8 as fill.
    std::size_t start = 0;
    while (start < bytes.size() && bytes[start] == 0xff) ++start;
    if (start == 0 || start >= bytes.size() || bytes[start] != 0xd8) return true;  // not a JPEG
    for (std::size_t marker = start + 1; marker + 4 <= bytes.size(); ++marker) {
        if (bytes[marker] != 0xff || bytes[marker + 1] != 0xc4) continue;
        const std::size_t segmentEnd = marker + 2 + ((bytes[marker + 2] << 8) | bytes[marker + 3]);
        for (std::size_t table = marker + 4; table < segmentEnd && table < bytes.size();) {
            std::size_t symbols = 0;
            for (std::size_t i = table + 1; i <= table + 16 && i < bytes.size(); ++i)
                symbols += bytes[i];
            if (symbols > 256) return false;
            table += 17 + symbols;
        }
    }
    return true;
}

bool Consistent(const Bitmap& image) {
    return !image.Empty() && image.rgba.size() == static_cast<std::size_t>(image.width) *
                                                      static_cast<std::size_t>(image.height) * 4;
}

}  // namespace

Bitmap::Bitmap(int w, int h, std::array<uint8_t, 4> fill)
    : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], fill.data(), 4);
}

std::array<uint8_t, 4> Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Bitmap::SetPixel(int x, int y, std::array<uint8_t, 4> value) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    4;
    std::memcpy(&rgba[i], value.data(), 4);
}

std::vector<uint8_t> ImageCodec::EncodePng(const Bitmap& image) {
    std::vector<uint8_t> out;
    if (!Consistent(image)) {
        Log::Error("PNG encoding: the image is empty or its pixels do not match its size");
        return out;
    }
    stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                           image.width * 4);
    return out;
}

std::vector<uint8_t> ImageCodec::EncodeJpeg(const Bitmap& image, int quality) {
    std::vector<uint8_t> out;
    if (!Consistent(image)) {
        Log::Error("JPEG encoding: the image is empty or its pixels do not match its size");
        return out;
    }
    stbi_write_jpg_to_func(AppendBytes, &out, image.width, image.height, 4, image.rgba.data(),
                           std::clamp(quality, 1, 100));
    return out;
}

std::optional<Bitmap> ImageCodec::Decode(std::span<const uint8_t> bytes, int maxSide) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        Log::Warning("image decoding: no bytes to decode");
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    const int length = static_cast<int>(bytes.size());
    if (!PngChunksFit(bytes)) {
        Log::Warning("image decoding refused: a PNG chunk runs past the end of the data");
        return std::nullopt;
    }
    if (!JpegHuffmanTablesFit(bytes)) {
        Log::Warning("image decoding refused: a JPEG Huffman table holds more than 256 symbols");
        return std::nullopt;
    }
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        Log::Warning("image decoding failed: ", stbi_failure_reason());
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        Log::Warning("image decoding refused: ", w, " x ", h, " pixels is larger than ", maxSide,
                     " a side");
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!pixels) {
        Log::Warning("image decoding failed: ", stbi_failure_reason());
        return std::nullopt;
    }
    Bitmap image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels,
                      pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

std::optional<Bitmap> ImageCodec::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("image ", file.string(), ": cannot be read");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    auto image = Decode(bytes);
    if (!image) Log::Warning("image ", file.string(), ": not a readable image");
    return image;
}

bool ImageCodec::WritePng(const std::filesystem::path& file, const Bitmap& image) {
    const std::vector<uint8_t> bytes = EncodePng(image);
    return !bytes.empty() && WriteWholeFile(file, bytes);
}

bool ImageCodec::WriteJpeg(const std::filesystem::path& file, const Bitmap& image, int quality) {
    const std::vector<uint8_t> bytes = EncodeJpeg(image, quality);
    return !bytes.empty() && WriteWholeFile(file, bytes);
}

bool ImageCodec::WriteWholeFile(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    std::filesystem::path partial = file;
    partial += ".part";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out) {
        Log::Error("image ", file.string(), ": cannot be written (", std::strerror(errno), ")");
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // On disk before the rename, or a crash could leave the new name on an empty file.
    written = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0 && written;
    written = std::fclose(out) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(partial, file, error);
    if (!written || error) {
        Log::Error("image ", file.string(), ": cannot be written (",
                   error ? error.message() : std::string(std::strerror(errno)), ")");
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace platform
