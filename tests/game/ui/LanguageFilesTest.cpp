// The shipped language files: both readable, both complete for every key the code asks
// for, with the same keys in the same order and the placeholders their callers replace.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "game/ui/ListOfTextNod.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

class LanguageFilesTest : public ::testing::Test {
protected:
    // The order of the file names fixes the order of `tables`, which the tests index as 0 for
    // English and 1 for Portuguese. The log is cleared first, so any line found at the end comes
    // from reading or parsing these two files.
    void SetUp() override {
        platform::Log::Clear();
        for (const char* file : {"Localization/English.json", "Localization/Portuguese.json"}) {
            auto text = platform::Resources::ReadText(file);
            // Stops here on an unreadable file, since the next line dereferences the text.
            ASSERT_TRUE(text) << file;
            tables.push_back(ListOfTextNod::Parse(*text, file));
        }
        ASSERT_TRUE(platform::Log::Lines().empty()) << platform::Log::Lines().front().text;
    }
    // Returns the first entry with the key, or null if there is none. The pointer leads into the
    // table's own list, so it is good only while that table is left unchanged.
    static const TextNod* Find(const ListOfTextNod& table, std::string_view key) {
        for (const TextNod& entry : table.list) {
            if (entry.key == key) return &entry;
        }
        return nullptr;
    }

    // Not used by name in the tests. As a member it is constructed before SetUp runs, so the
    // content directory is given before the files are read.
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    std::vector<ListOfTextNod> tables;  // English, Portuguese
};

TEST_F(LanguageFilesTest, EveryKeyTheCodeAsksForHasATextWithItsPlaceholders) {
    // The list is kept by hand: a key newly used in the code is covered only once it is added
    // here, with each placeholder its caller replaces. Keys are compared exactly as spelt, so
    // renaming one in the files means renaming it here too.
    const std::pair<const char*, std::vector<const char*>> keys[] = {
        {"LOADING", {}},
        {"YES", {}},
        {"NO", {}},
        {"OK", {}},
        {"BACK", {}},
        {"TRUCK_NOT_CUSTOMIZABLE", {}},
        {"REPLACE_SLOT_CONFIRMATION", {}},
        {"DONE", {}},
        {"LEAVE_MISSION", {}},
        {"LEAVE_MISSION_QUESTION", {}},
        {"LEAVE_MISSION_QUESTION_TO_WORKSHOP", {}},
        {"CHANGE_TRUCK_MESSAGE", {}},
        {"OUT_OF_GAS", {}},
        {"NOT_ENOUGH_MONEY", {}},
        {"WHATCH_VIDEO", {}},
        {"SHOW_INCENTIVIZED", {}},
        {"CONGRATULATIONS", {}},
        {"SELECTED_TRUCK", {}},
        {"JOB_RESUME", {"#REWARD#", "#PENALTY#", "#PROFIT#", "#SPEEDING_TICKETS#"}},
        {"SPEEDING_TICKET_DATETIME", {"#DATE#"}},
        {"SPEEDING_TICKET_SPEED", {"#SPEED#", "#LIMIT#"}},
        {"SPEEDING_TICKET_VALUE", {"#VALUE#"}},
        {"VOLUME", {}},
        {"RADIO_ON", {}},
        {"RADIO_OFF", {}},
        {"TITLE_SPLASH", {}},
        {"TITLE_LOAD_SCENE", {}},
        {"TITLE_TRUCK_STORE", {}},
        {"TITLE_WORK_SHOP", {}},
        {"TITLE_GAME_SCENE", {}},
    };
    for (std::size_t language = 0; language < tables.size(); ++language) {
        for (const auto& [key, placeholders] : keys) {
            const TextNod* entry = Find(tables[language], key);
            // Must stop the test rather than go on, because the entry is dereferenced below.
            ASSERT_NE(entry, nullptr) << "language " << language << " lacks " << key;
            EXPECT_FALSE(entry->text.empty()) << key;
            for (const char* placeholder : placeholders) {
                // Each placeholder is looked for separately as literal text, so a translation may
                // put them in any order. JOB_RESUME, for example, must hold all four.
                EXPECT_NE(entry->text.find(placeholder), std::string::npos)
                    << "language " << language << ", " << key << " lacks " << placeholder;
            }
        }
    }
}

TEST_F(LanguageFilesTest, BothFilesHoldTheSameUniqueKeysInTheSameOrder) {
    const auto& english = tables[0].list;
    const auto& portuguese = tables[1].list;
    // The loop below runs to the English size and indexes both lists, so unequal sizes have to end
    // the test first.
    ASSERT_EQ(english.size(), portuguese.size());
    std::set<std::string> seen;
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].key, portuguese[i].key) << "entry " << i;
        // insert() reports false for a key already seen. Checking the English keys is enough,
        // since the line above holds the Portuguese ones equal at every position.
        EXPECT_TRUE(seen.insert(english[i].key).second) << "duplicate key " << english[i].key;
    }
}

// Every step of the three tutorials in the shipped scenes has its text in both languages.
TEST_F(LanguageFilesTest, EveryTutorialStepHasItsTextInBothLanguages) {
    std::vector<std::string> keys;
    // A std::function rather than a plain lambda, so that the body can call itself by name. It
    // walks the whole tree and adds to `keys` by reference.
    std::function<void(const platform::Json&)> collect = [&](const platform::Json& j) {
        // The order of the tests matters: at() throws when the key is missing, so contains() has
        // to come first.
        if (j.is_object() && j.contains("type") && j.at("type") == "TruckStoreTutorial") {
            for (const auto& step : j.at("fields").at("arrayOfTutorialElements"))
                keys.push_back(step.at("text").get<std::string>());
        }
        // Covers arrays and objects alike; iterating over an object gives its values. The walk
        // also continues below a tutorial that has matched.
        if (j.is_structured()) {
            for (const auto& element : j) collect(element);
        }
    };
    for (const char* file : {"scenes/TruckStore.json", "scenes/WorkShop.json",
                             "resources/Scenes/GameSceneController.json"}) {
        // `keys` keeps growing over the files, so each one is measured against its own start: with
        // 5 keys before a file, at least 7 are needed after it. Without this, a file in which no
        // tutorial was found would pass unnoticed.
        const std::size_t before = keys.size();
        std::ifstream in(std::string(LONGHAUL_SOURCE_DIR "/content/") + file);
        ASSERT_TRUE(in) << file;
        collect(platform::Json::parse(in));
        EXPECT_GE(keys.size(), before + 2) << file << " has no tutorial of several steps";
    }
    // Added by hand, so that this key gets the same check in both languages as the collected ones.
    keys.push_back("TUTORIAL_BADGE");
    for (const ListOfTextNod& table : tables) {
        for (const std::string& key : keys) {
            const TextNod* entry = Find(table, key);
            ASSERT_NE(entry, nullptr) << key;
            EXPECT_FALSE(entry->text.empty()) << key;
        }
    }
}

// The loading label and the label-plus-value texts are followed directly by a value, so
// the space belongs to the text.
TEST_F(LanguageFilesTest, PrefixTextsEndWithTheirSeparator) {
    for (const ListOfTextNod& table : tables) {
        for (const char* key : {"LOADING", "SELECTED_TRUCK", "VOLUME"}) {
            // With the space in the text, "LOADING " followed by "45%" reads "LOADING 45%";
            // without it the two would run together.
            EXPECT_TRUE(Find(table, key)->text.ends_with(' ')) << key;
        }
    }
}

}  // namespace
}  // namespace game
