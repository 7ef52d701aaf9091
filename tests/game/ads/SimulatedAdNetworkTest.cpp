// What the simulated networks can be told, and the test device a debug build names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ads/AdTestDevice.h"
#include "game/ads/SimulatedAdNetwork.h"

namespace game::test {
namespace {

// Checks the text forms that set up the simulated networks, and the naming of a test device. A
// fill is parsed on its own, then as part of a network=fill assignment, and finally applied
// through Configure, whose effect is read back from the shared settings. Refused text must come
// back as no value or as a fault message and leave the settings as they were.
TEST(SimulatedAdNetworkTest, FillsAreReadAsWrittenAndAnythingElseIsRefused) {
    // A slow fill needs a finite delay above zero with nothing after it: 2s has a trailing letter
    // and 1e999 is beyond the range of a double. Words are case-sensitive, so Ready is refused.
    const struct {
        const char* text;
        std::optional<AdFillSetting> fill;
    } cases[] = {
        {"ready", AdFillSetting{AdFill::ready}},
        {"empty", AdFillSetting{AdFill::empty}},
        {"fail", AdFillSetting{AdFill::fail}},
        {"slow:2.5", AdFillSetting{AdFill::slow, 2.5}},
        {"slow:0", std::nullopt},
        {"slow:-1", std::nullopt},
        {"slow:", std::nullopt},
        {"slow:2s", std::nullopt},
        {"slow:inf", std::nullopt},
        {"slow:1e999", std::nullopt},
        {"Ready", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SimulatedAdNetwork::ParseFill(c.text), c.fill);
        if (c.fill) {
            // Describe must write text that ParseFill reads back to the same setting, delay
            // included.
            EXPECT_EQ(SimulatedAdNetwork::ParseFill(SimulatedAdNetwork::Describe(*c.fill)), c.fill);
        }
    }
}

TEST(SimulatedAdNetworkTest, AnAssignmentNamesAKnownNetworkAndAFill) {
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"primary=slow:5", true}, {"zone=fail", true},   {"primary", false},
        {"other=ready", false},   {"zone=never", false}, {"=ready", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string fault;
        EXPECT_EQ(SimulatedAdNetwork::ParseAssignment(c.text, fault).has_value(), c.accepted);
        // The fault is filled in exactly when the assignment is refused, so a caller can rely on
        // either sign.
        EXPECT_EQ(fault.empty(), c.accepted) << fault;
    }
    // Configure answers with the fault text, so an empty string means the setting was applied.
    EXPECT_EQ(SimulatedAdNetwork::Configure("zone=slow:4"), "");
    EXPECT_EQ(SimulatedAdNetwork::Setting(SimulatedAdNetwork::kZone),
              (AdFillSetting{AdFill::slow, 4.0}));
    EXPECT_NE(SimulatedAdNetwork::Configure("zone=nope"), "");
    EXPECT_EQ(SimulatedAdNetwork::Setting(SimulatedAdNetwork::kZone),
              (AdFillSetting{AdFill::slow, 4.0}))
        << "a refused fill changes nothing";
    // The settings outlast this test and no fixture resets them here, so the slow zone is cleared
    // by hand.
    SimulatedAdNetwork::SetAll({});
}

// The MD5 of the identifier, 32 upper-case hexadecimal digits, leading zeros kept.
TEST(AdTestDeviceTest, ADeviceIsNamedByTheUpperCaseMd5OfItsIdentifier) {
    // The digest of 363 starts with two zeros, so it catches formatting that drops the padding of
    // small bytes.
    const struct {
        const char* deviceId;
        const char* name;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"363", "00411460F7C92D2124A67EA0F4CB5F85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deviceId);
        EXPECT_EQ(AdTestDevice::IdFor(c.deviceId), c.name);
    }
}

}  // namespace
}  // namespace game::test
