// Standard Base64 (RFC 4648 alphabet with padding) through OpenSSL, for bytes kept as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // None (logged) for text that is not padded standard Base64, or that would decode to more
    // than maxBytes: stored text is outside data, so its size is checked before any memory is
    // taken for it.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text,
                                                           std::size_t maxBytes);
    // The number of bytes `text` would decode to, whether or not it is valid.
    static std::size_t DecodedSize(std::string_view text);
};

}  // namespace platform
