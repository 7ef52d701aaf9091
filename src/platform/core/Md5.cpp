// MD5 by OpenSSL's digest interface.
#include "Md5.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>

#include "Log.h"

namespace platform {

// Hashes the bytes in one OpenSSL call and writes each digest byte as two hexadecimal digits, so
// 16 bytes give 32 characters; a failed digest is logged and gives an empty string.
std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        Log::Error("MD5: the digest could not be computed");
        return {};
    }
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

}  // namespace platform
