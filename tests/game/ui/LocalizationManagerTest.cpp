// The manager's language choice, lookups by key, life across scenes and bad language files.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "game/ui/Localization.h"
#include "game/ui/LocalizationManager.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "tests/platform/settings/TemporaryFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The counts matter to other tests. TWICE appears twice so a lookup has to choose between the two,
// SUMMARY carries markup that has to become line breaks, and the five entries are the upper limit
// used by the random-bytes test at the end. An entry added here must raise that limit too.
constexpr const char* kEnglish = R"({"list":[
    {"key":"YES","text":"Yes"},
    {"key":"SUMMARY","text":"Reward<br>Penalty<br>Profit"},
    {"key":"JOB_1","text":"Take it for #REWARD#"},
    {"key":"TWICE","text":"first"},
    {"key":"TWICE","text":"second"}]})";
constexpr const char* kPortuguese = R"({"list":[{"key":"YES","text":"Sim"}]})";

// A content folder with two small language files; the system language is restored after.
class LocalizationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.Path() / "resources" / "Localization");
        WriteFile("English.json", kEnglish);
        WriteFile("Portuguese.json", kPortuguese);
        runtime.NewScene("Splash");
        platform::Log::Clear();
    }
    // The system language and the override are static, so they outlive the fixture and its
    // runtime. Without this reset the next test would start in whichever language the last one
    // chose.
    void TearDown() override {
        platform::Device::State().systemLanguage = savedLanguage;
        LocalizationManager::SetLanguageOverride("");
    }
    // Binary mode keeps bytes such as 0xff as they are on every platform. The stream is a
    // temporary that closes at the end of the statement, so the file is complete before a manager
    // reads it.
    void WriteFile(const char* name, std::string_view text) {
        std::ofstream(folder.Path() / "resources" / "Localization" / name, std::ios::binary)
            << text;
    }
    // The tests read texts right after this call without running a frame, so the language files
    // and the system language must be in place before it.
    LocalizationManager& StartManager() {
        return runtime.CreateObject("Localization").AddComponent<LocalizationManager>();
    }

    // Read when the fixture is built, before a test body can change the language.
    std::string savedLanguage = platform::Device::SystemLanguage();
    // Declared before the runtime because the runtime's content folder is taken from it. Members
    // are destroyed in reverse order, so the runtime is gone before the folder is.
    platform::testing::TemporaryFolder folder;
    platform::Runtime runtime{{.contentDir = folder.Path()}};
};

TEST_F(LocalizationManagerTest, PortugueseIsChosenOnlyForPortuguese) {
    struct Case {
        const char* systemLanguage;
        const char* override;
        const char* yes;
        bool isDefault;
    };
    // An override wins over the system language: "English" with "pt" gives "Sim", and "Portuguese"
    // with "en" gives "Yes". Names are matched with their case, so "portuguese" falls back to
    // English just as an unknown language does.
    const Case cases[] = {
        {"Portuguese", "", "Sim", false}, {"English", "", "Yes", true},
        {"Spanish", "", "Yes", true},     {"portuguese", "", "Yes", true},
        {"Klingon", "", "Yes", true},     {"", "", "Yes", true},
        {"English", "pt", "Sim", false},  {"Portuguese", "en", "Yes", true},
    };
    for (const Case& c : cases) {
        platform::Device::State().systemLanguage = c.systemLanguage;
        ASSERT_TRUE(LocalizationManager::SetLanguageOverride(c.override));
        runtime.NewScene("Splash");
        // A manager from an earlier round outlives NewScene, so each round starts a new one after
        // setting the languages. The lookups below must follow the new choice, not the table
        // loaded before.
        StartManager();
        EXPECT_EQ(LocalizationManager::GetText("YES"), c.yes)
            << c.systemLanguage << " / " << c.override;
        EXPECT_EQ(LocalizationManager::IsDefaultLanguage(), c.isDefault) << c.systemLanguage;
    }
    // An unknown code is refused through the return value and also logged, so a caller that
    // ignores the result still leaves a trace.
    EXPECT_FALSE(LocalizationManager::SetLanguageOverride("fr"));
    EXPECT_TRUE(platform::Log::Contains("unknown language 'fr'"));
}

TEST_F(LocalizationManagerTest, LooksUpExactKeysInFileOrder) {
    platform::Device::State().systemLanguage = "English";
    StartManager();
    // A key must match in case and spacing, so "yes" and "YES " both miss. A miss returns the key
    // between hash signs, which makes the gap visible on screen. The <br> marks become newlines,
    // #REWARD# is left in the text as it stands, and of two entries with the same key the first
    // wins.
    const std::pair<const char*, const char*> cases[] = {
        {"YES", "Yes"},
        {"yes", "#yes#"},
        {"YES ", "#YES #"},
        {"SUMMARY", "Reward\nPenalty\nProfit"},
        {"JOB_1", "Take it for #REWARD#"},
        {"TWICE", "first"},
        {"MISSING", "#MISSING#"},
        {"", "##"},
    };
    for (auto [key, text] : cases) EXPECT_EQ(LocalizationManager::GetText(key), text) << key;
}

TEST_F(LocalizationManagerTest, WithoutAManagerTextsAreEmpty) {
    // This differs from an unknown key: with no manager the result is empty, not "#YES#".
    EXPECT_EQ(LocalizationManager::GetText("YES"), "");
    StartManager();
    EXPECT_EQ(LocalizationManager::GetText("YES"), "Yes");
}

TEST_F(LocalizationManagerTest, SurvivesSceneChanges) {
    LocalizationManager& manager = StartManager();
    runtime.NewScene("TruckStore");
    // A frame runs after the scene change so that a removal put off until the next update would
    // show as well.
    runtime.Tick(1.0 / 60);
    EXPECT_EQ(LocalizationManager::instance.Get(), &manager);
    EXPECT_EQ(LocalizationManager::GetText("YES"), "Yes");
}

TEST_F(LocalizationManagerTest, BadOrMissingFilesGiveAnEmptyTableAndALogLine) {
    struct Case {
        std::string_view english;  // null data: the file is absent
        const char* logged;
    };
    // One syntax error costs the whole file: the cut-off row holds a complete YES entry, yet
    // nothing is loaded from it. The number 1e999 is too large for a double and rejects its file
    // in the same way, although "size" is not a field the table needs. Valid JSON of the wrong
    // shape gets a different log line.
    const Case cases[] = {
        {{}, "not found"},
        {"", "not valid JSON"},
        {"{\"list\":[{\"key\":\"YES\",\"text\":\"Yes\"}", "not valid JSON"},
        {"\xff\xfe{", "not valid JSON"},
        {R"({"lists":[]})", "no \"list\" array"},
        {R"([{"key":"YES","text":"Yes"}])", "no \"list\" array"},
        {R"({"list":{"key":"YES"}})", "no \"list\" array"},
        {R"({"list":[{"key":"YES","text":"Yes","size":1e999}]})", "not valid JSON"},
    };
    platform::Device::State().systemLanguage = "English";
    for (const Case& c : cases) {
        // SetUp and the previous round each may have left a good or bad English.json, so it is
        // removed before the row decides whether to write one.
        fs::remove(folder.Path() / "resources" / "Localization" / "English.json");
        if (c.english.data()) WriteFile("English.json", c.english);
        // Cleared before the manager starts, so the check below can only find a line from this
        // round.
        platform::Log::Clear();
        runtime.NewScene("Splash");
        StartManager();
        // The manager exists even though its file was bad, so the lookup gives the hash form and
        // not an empty text.
        EXPECT_EQ(LocalizationManager::GetText("YES"), "#YES#") << c.english;
        EXPECT_TRUE(platform::Log::Contains(c.logged)) << c.english;
    }
}

TEST_F(LocalizationManagerTest, EntriesThatAreNotStringPairsAreSkipped) {
    // Five entries are skipped: a number as text, a missing text, the bare 7, the null, and an
    // array as key. OK and the last YES remain, which makes the size of 2 below. Extra fields and
    // the order of fields do not matter, and a skipped YES does not block the valid one after it.
    WriteFile("English.json", R"({"list":[{"key":"YES","text":5},{"key":"YES"},7,null,
        {"key":["NO"],"text":"No"},{"text":"x","key":"OK","extra":true},
        {"key":"YES","text":"Yes"}]})");
    StartManager();
    EXPECT_EQ(LocalizationManager::GetText("YES"), "Yes");
    EXPECT_EQ(LocalizationManager::GetText("OK"), "x");
    EXPECT_EQ(LocalizationManager::instance->listOfTextNod.list.size(), 2u);
    EXPECT_TRUE(platform::Log::Contains("skipped 5 entries"));
}

TEST_F(LocalizationManagerTest, AFileListWithoutTheChosenLanguageLoadsNothing) {
    platform::Device::State().systemLanguage = "Portuguese";
    LocalizationManager& manager = StartManager();
    // The manager has already loaded Portuguese here. The shortened list has only index 0, while
    // Portuguese asks for index 1, so the second load must leave neither the old Portuguese texts
    // nor the English ones.
    manager.listOfLocalizationFiles = {"Localization/English.json"};
    LocalizationManager::LoadLocalization();
    EXPECT_EQ(LocalizationManager::GetText("YES"), "#YES#");
    EXPECT_TRUE(platform::Log::Contains("no language file 1"));
}

TEST_F(LocalizationManagerTest, LabelsTakeTheirTextEachTimeTheyBecomeActive) {
    auto makeLabel = [&](const char* key) -> platform::Text& {
        platform::SceneObject& object = runtime.CreateObject(key);
        auto& text = object.AddComponent<platform::Text>();
        text.text = "scene text";
        // The object is switched off before Localization is added, so the label gets its text from
        // a later SetActive(true) and not while it is being built.
        object.SetActive(false);
        object.AddComponent<Localization>().key = key;
        return text;
    };
    platform::Text& before = makeLabel("YES");
    before.Owner().SetActive(true);
    // GetText returns an empty string without a manager, but the label must keep the text from its
    // scene and not be blanked.
    EXPECT_EQ(before.text, "scene text") << "no manager yet";

    StartManager();
    platform::Text& yes = makeLabel("YES");
    platform::Text& missing = makeLabel("NOPE");
    EXPECT_EQ(yes.text, "scene text") << "inactive labels wait";
    yes.Owner().SetActive(true);
    missing.Owner().SetActive(true);
    EXPECT_EQ(yes.text, "Yes");
    EXPECT_EQ(missing.text, "#NOPE#");

    // Text set by other code lasts only until the label is next activated, because each activation
    // looks the key up again.
    yes.text = "changed";
    yes.Owner().SetActive(false);
    yes.Owner().SetActive(true);
    EXPECT_EQ(yes.text, "Yes");
}

// Random bytes and random damage to a small file never crash the parser nor make it invent
// entries.
TEST(ListOfTextNodTest, AnyBytesParseSafely) {
    // Most damaged inputs are reported in the log, and thousands of such lines would bury the test
    // output. The level is put back at the end because it is shared by the tests that follow.
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    // The fixed seed makes every run try the same inputs, so a failing round can be repeated.
    std::mt19937 random(83);
    const std::string alphabet = "{}[]\":,\\ulistkeytext<br>#0";
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Even rounds use 0 to 63 arbitrary bytes, which are rarely JSON at all. Odd rounds
        // replace one to four characters of the valid file with characters that matter to its
        // syntax, which reaches deeper into the parser.
        if (round % 2 == 0) {
            text.resize(random() % 64);
            for (char& ch : text) ch = static_cast<char>(random() % 256);
        } else {
            text = kEnglish;
            for (int flips = 1 + random() % 4; flips > 0; --flips) {
                text[random() % text.size()] = alphabet[random() % alphabet.size()];
            }
        }
        ListOfTextNod table = ListOfTextNod::Parse(text, "fuzz");
        // Damage may lose entries but must not add to the five of kEnglish. The 63 random bytes
        // could hold two entries at the most, since the shortest takes 20 characters.
        ASSERT_LE(table.list.size(), 5u) << text;
        // The log keeps its lines in memory, so it is emptied each round.
        platform::Log::Clear();
    }
    platform::Log::SetConsoleLevel(platform::LogLevel::Info);
}

}  // namespace
}  // namespace game
