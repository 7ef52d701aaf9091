// Base64 and MD5 against the published test vectors, and Base64 text that must be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Base64.h"
#include "platform/core/Log.h"
#include "platform/core/Md5.h"

namespace platform {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // RFC 4648, section 10.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        const auto decoded = Base64::Decode(encoded, 100);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
    const std::vector<std::uint8_t> every{0x00, 0xff, 0xfb, 0xef, 0x3e, 0x3f};
    EXPECT_EQ(Base64::Decode(Base64::Encode(every), 6), every);
}

TEST(Base64Test, RefusesTextThatIsNotPaddedStandardBase64OrTooLarge) {
    const std::pair<std::string_view, std::size_t> refused[] = {
        {"Zm9", 100},       // not whole groups
        {"Zm9v\n", 100},    // white space
        {"Zm 9v", 100},     //
        {"Zm-v", 100},      // the URL alphabet
        {"Z===", 100},      // padding where data belongs
        {"Zg==Zm9v", 100},  // padding in the middle
        {"Zm9vYmFy", 5},    // six bytes, five allowed
    };
    for (const auto& [text, limit] : refused) {
        Log::Clear();
        EXPECT_FALSE(Base64::Decode(text, limit)) << text;
        EXPECT_EQ(Log::Lines().size(), 1u) << text;
    }
    EXPECT_TRUE(Base64::Decode("Zm9vYmFy", 6));
}

TEST(Md5Test, DigestsTheStandardVectors) {
    // RFC 1321, appendix A.5.
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& [plain, digest] : vectors) EXPECT_EQ(Md5::Hex(Bytes(plain)), digest);
}

}  // namespace
}  // namespace platform
