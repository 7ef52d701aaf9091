// Base64 by OpenSSL's block coder; the text is checked first, since the block coder skips
// white space and takes padding for zero bytes.
#include "Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>

#include "Log.h"

namespace platform {
namespace {

// Converts between bytes and Base64 text, with the sizes worked out before OpenSSL is called.
// Decode checks the group length, then the decoded size, then the characters, and allocates after
// all three pass. Padding is counted by one helper, which the size calculation and the character
// check share so that they agree.
bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Counts at most two trailing '=' signs, the most a group can carry: "QQ==" gives 2.
std::size_t Padding(std::string_view text) {
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    return padding;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // The block coder counts in int, output included.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3) {
        Log::Error("Base64: ", bytes.size(), " bytes are too many to encode");
        return {};
    }
    // Each started group of three bytes takes four characters, and the block coder also writes a
    // terminating zero, hence the extra one: 4 bytes need 8 + 1.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    // Drops the terminating zero, which the returned count leaves out.
    text.resize(static_cast<std::size_t>(std::max(written, 0)));
    return text;
}

std::size_t Base64::DecodedSize(std::string_view text) {
    // "QQ==" gives 3 - 2 = 1. The min keeps the unsigned subtraction from wrapping on short text
    // such as "=", which gives 0.
    return text.size() / 4 * 3 - std::min(Padding(text), text.size() / 4 * 3);
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text,
                                                        std::size_t maxBytes) {
    if (text.size() % 4 != 0) {
        Log::Warning("Base64 text of ", text.size(), " characters is not whole groups of four");
        return std::nullopt;
    }
    const std::size_t size = DecodedSize(text);
    if (size > maxBytes || text.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Warning("Base64 text decodes to ", size, " bytes, more than the ", maxBytes,
                     " allowed");
        return std::nullopt;
    }
    const std::size_t padding = Padding(text);
    // '=' is outside the alphabet, so one before the counted padding is refused: in "A===" the
    // first of the three fails.
    if (!std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), InAlphabet)) {
        Log::Warning("Base64 text holds a character outside its alphabet");
        return std::nullopt;
    }
    // The block coder writes three bytes for every group, padded or not, so the buffer is sized
    // for that and cut to the true size at the end.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int decoded =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
    if (decoded < 0) {
        Log::Warning("Base64 text could not be decoded");
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace platform
