// The behaviour every settings store shares, run against the memory and the file store.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace platform {
namespace {

// Runs one set of cases against each kind of store. The fixture is a template over a factory type
// whose Make() returns a new store, and gtest runs each typed test once per factory listed in
// StoreKinds. The central test walks a table of write sequences and expected reads, with a fresh
// store per row so that no row inherits keys from another. The tests reach the stores through the
// SettingsStore interface alone, so covering another kind takes only a factory with Make() and an
// entry in that list.
struct MemoryStores {
    std::unique_ptr<SettingsStore> Make() { return std::make_unique<MemorySettingsStore>(); }
};

// Each store gets its own file, so cases never see each other's keys.
struct FileStores {
    testing::TemporaryFolder folder;
    // Goes into the file name and then steps up: the first store opens settings-0.sqlite, the next
    // settings-1.sqlite. Stores must be gone before this struct is, because the folder's
    // destructor deletes their files.
    int made = 0;
    std::unique_ptr<SettingsStore> Make() {
        auto file = folder.Path() / ("settings-" + std::to_string(made++) + ".sqlite");
        return std::make_unique<SqliteSettingsStore>(file);
    }
};

// gtest builds a new fixture for each test, so the factory, and with it the temporary folder, is
// not shared between tests.
template <typename Stores>
class SettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> Fresh() { return stores_.Make(); }

private:
    Stores stores_;
};

using StoreKinds = ::testing::Types<MemoryStores, FileStores>;
TYPED_TEST_SUITE(SettingsStoreTest, StoreKinds);

// What one key reads as through every typed getter after a sequence of writes.
struct ReadCase {
    const char* name;
    // Run once, on an empty store, before the reads are checked.
    std::function<void(SettingsStore&)> writes;
    std::string key;
    // Expected from both HasKey and Find, which must agree.
    bool present;
    // Getters do not convert between types: one that does not match the stored type gives 0, 0.0f
    // or "". After SetFloat("k", 3.0f), GetInt("k") is 0.
    int asInt;
    float asFloat;
    std::string asString;
};

const std::string kLong(100'000, 'x');
// The explicit length keeps all three characters; without it the constructor would stop at the NUL
// and leave just "a".
const std::string kWithNul("a\0b", 3);
const std::string kHostile = "k'); DROP TABLE settings; --";

// The writes run after this function has returned, so the lambdas that need inf or nan capture
// them by value.
std::vector<ReadCase> ReadCases() {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {
        {"absent", [](SettingsStore&) {}, "k", false, 0, 0.0f, ""},
        {"int", [](SettingsStore& s) { s.SetInt("k", 42); }, "k", true, 42, 0.0f, ""},
        {"int min", [](SettingsStore& s) { s.SetInt("k", INT_MIN); }, "k", true, INT_MIN, 0, ""},
        {"int max", [](SettingsStore& s) { s.SetInt("k", INT_MAX); }, "k", true, INT_MAX, 0, ""},
        {"float not a short decimal", [](SettingsStore& s) { s.SetFloat("k", 0.1f); }, "k", true, 0,
         0.1f, ""},
        {"float that is whole", [](SettingsStore& s) { s.SetFloat("k", 3.0f); }, "k", true, 0, 3.0f,
         ""},
        {"negative zero", [](SettingsStore& s) { s.SetFloat("k", -0.0f); }, "k", true, 0, -0.0f,
         ""},
        {"smallest subnormal", [](SettingsStore& s) { s.SetFloat("k", FLT_TRUE_MIN); }, "k", true,
         0, FLT_TRUE_MIN, ""},
        {"largest float", [](SettingsStore& s) { s.SetFloat("k", -FLT_MAX); }, "k", true, 0,
         -FLT_MAX, ""},
        {"infinity", [inf](SettingsStore& s) { s.SetFloat("k", inf); }, "k", true, 0, inf, ""},
        {"NaN is refused", [nan](SettingsStore& s) { s.SetFloat("k", nan); }, "k", false, 0, 0, ""},
        {"NaN keeps the old value",
         [nan](SettingsStore& s) {
             // A refused write must leave the old value in place, not clear it: the read still
             // gives 1.5.
             s.SetFloat("k", 1.5f);
             s.SetFloat("k", nan);
         },
         "k", true, 0, 1.5f, ""},
        {"string", [](SettingsStore& s) { s.SetString("k", "São Paulo"); }, "k", true, 0, 0,
         "São Paulo"},
        {"string of digits is not an int", [](SettingsStore& s) { s.SetString("k", "12"); }, "k",
         true, 0, 0, "12"},
        {"empty string is present", [](SettingsStore& s) { s.SetString("k", ""); }, "k", true, 0, 0,
         ""},
        {"string with a NUL", [](SettingsStore& s) { s.SetString("k", kWithNul); }, "k", true, 0, 0,
         kWithNul},
        {"long string", [](SettingsStore& s) { s.SetString("k", kLong); }, "k", true, 0, 0, kLong},
        {"int over string",
         [](SettingsStore& s) {
             s.SetString("k", "seven");
             s.SetInt("k", 7);
         },
         "k", true, 7, 0, ""},
        {"string over float",
         [](SettingsStore& s) {
             s.SetFloat("k", 2.5f);
             s.SetString("k", "x");
         },
         "k", true, 0, 0, "x"},
        {"float over int",
         [](SettingsStore& s) {
             // The number stays 9 but its type changes, so GetInt drops from 9 to 0.
             s.SetInt("k", 9);
             s.SetFloat("k", 9.0f);
         },
         "k", true, 0, 9.0f, ""},
        {"deleted",
         [](SettingsStore& s) {
             s.SetInt("k", 1);
             s.DeleteKey("k");
         },
         "k", false, 0, 0, ""},
        {"empty key", [](SettingsStore& s) { s.SetInt("", 5); }, "", true, 5, 0, ""},
        {"key with a NUL differs from its prefix", [](SettingsStore& s) { s.SetInt("a", 1); },
         kWithNul, false, 0, 0, ""},
        {"key that reads as SQL", [](SettingsStore& s) { s.SetInt(kHostile, 3); }, kHostile, true,
         3, 0, ""},
    };
}

TYPED_TEST(SettingsStoreTest, EachTypedReadFollowsTheLastWrite) {
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        // The base class depends on the template parameter, so Fresh() is found only through
        // this->.
        std::unique_ptr<SettingsStore> store = this->Fresh();
        c.writes(*store);
        EXPECT_EQ(store->HasKey(c.key), c.present);
        EXPECT_EQ(store->Find(c.key).has_value(), c.present);
        EXPECT_EQ(store->GetInt(c.key), c.asInt);
        // Bit equality, so that -0 and 0 differ and a rounded float shows.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(c.key)),
                  std::bit_cast<uint32_t>(c.asFloat))
            << store->GetFloat(c.key) << " != " << c.asFloat;
        EXPECT_EQ(store->GetString(c.key), c.asString);
    }
}

TYPED_TEST(SettingsStoreTest, RefusingNaNIsLogged) {
    Log::Clear();
    // The store is gone at the end of this statement; the log outlives it and can still be
    // checked.
    this->Fresh()->SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Log::Contains("NaN"));
}

TYPED_TEST(SettingsStoreTest, DeletesTouchOnlyWhatTheyName) {
    std::unique_ptr<SettingsStore> store = this->Fresh();
    store->SetInt("a", 1);
    store->SetFloat("b", 2.0f);
    store->SetString("c", "3");
    store->DeleteKey("b");
    // Deleting an absent key must change nothing.
    store->DeleteKey("never written");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(store->GetInt("a"), 1);
    EXPECT_EQ(store->GetString("c"), "3");

    store->DeleteAll();
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(store->HasKey("a"));
    // DeleteAll empties the store but leaves it usable.
    store->SetInt("a", 4);
    EXPECT_EQ(store->GetInt("a"), 4);
}

TYPED_TEST(SettingsStoreTest, KeysComeInByteOrderOncePerKey) {
    std::unique_ptr<SettingsStore> store = this->Fresh();
    // "a" is written twice and listed once. By bytes, B (0x42) comes before a (0x61), "a" before
    // the longer "ab", and é last because its first UTF-8 byte is 0xC3.
    for (const char* key : {"b", "é", "a", "B", "a", "ab"}) store->SetInt(key, 1);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"B", "a", "ab", "b", "é"}));
}

}  // namespace
}  // namespace platform
