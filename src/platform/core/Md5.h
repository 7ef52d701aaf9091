// MD5 digests through OpenSSL: a fingerprint of bytes, never a protection.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Md5 {
public:
    // 32 lower-case hexadecimal digits.
    static std::string Hex(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
