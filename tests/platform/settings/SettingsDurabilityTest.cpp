// Kills a writing process at random moments and checks that the file always holds exactly
// the writes that had returned, plus at most the one in flight, never a torn value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace platform {
namespace {

using Contents = std::map<std::string, SettingValue>;

// Write number n of the stream: which key, and the value it gets (none deletes it). Keys
// cycle over all three types; strings are long and vary in length so that a write spans
// pages and a torn one would show.
struct StreamWrite {
    std::string key;
    std::optional<SettingValue> value;
};

StreamWrite WriteNumber(long long n) {
    constexpr int kKeysPerType = 4;
    int slot = static_cast<int>(n % (3 * kKeysPerType));
    std::string index = std::to_string(slot % kKeysPerType);
    if (n % 29 == 0) return {"int." + index, std::nullopt};
    switch (slot / kKeysPerType) {
        case 0: return {"int." + index, static_cast<int>(n)};
        case 1: return {"float." + index, static_cast<float>(n) / 3.0f};
        default: {
            std::string text = std::to_string(n) + ":";
            text.resize(text.size() + static_cast<std::size_t>(n * 7919 % 100000),
                        static_cast<char>('a' + n % 26));
            return {"text." + index, text};
        }
    }
}

void Apply(const StreamWrite& write, SettingsStore& store) {
    if (!write.value) {
        store.DeleteKey(write.key);
    } else if (const int* i = std::get_if<int>(&*write.value)) {
        store.SetInt(write.key, *i);
    } else if (const float* f = std::get_if<float>(&*write.value)) {
        store.SetFloat(write.key, *f);
    } else {
        store.SetString(write.key, std::get<std::string>(*write.value));
    }
}

void Apply(const StreamWrite& write, Contents& contents) {
    if (write.value) {
        contents[write.key] = *write.value;
    } else {
        contents.erase(write.key);
    }
}

Contents Read(const SettingsStore& store) {
    Contents contents;
    for (const std::string& key : store.Keys()) {
        if (auto value = store.Find(key)) contents[key] = *value;
    }
    return contents;
}

// Writes from `first` on until killed, reporting each number once its write has returned.
int WriteStream(const std::filesystem::path& file, long long first, int reportFd) {
    alarm(30);  // never outlive a test run that lost track of it
    SqliteSettingsStore store(file);
    if (!store.Persistent()) return 2;
    for (long long n = first;; ++n) {
        Apply(WriteNumber(n), store);
        char line[32];
        int length = std::snprintf(line, sizeof line, "%lld\n", n);
        if (write(reportFd, line, static_cast<std::size_t>(length)) != length) return 3;
    }
}

// The highest number on a complete line, or `none` when no line is complete.
long long LastReported(const std::string& reports, long long none) {
    std::size_t end = reports.rfind('\n');
    if (end == std::string::npos) return none;
    std::size_t start = reports.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return std::stoll(reports.substr(start, end - start));
}

TEST(SettingsDurabilityTest, KilledWritersNeverTearOrLoseAReturnedWrite) {
    testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.sqlite";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Mostly short lives, some long enough for the journal to be folded into the file.
    std::uniform_int_distribution<int> lifeMs(0, 60);
    std::uniform_int_distribution<int> longLifeMs(100, 400);

    Contents committed;  // the file's contents after every write up to `done`
    long long done = -1;
    long long longestRound = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int life = round % 8 == 7 ? longLifeMs(random) : lifeMs(random);
        std::string reports;
        {
            testing::ChildProcess writer(
                [&](int reportFd) { return WriteStream(file, done + 1, reportFd); });
            writer.ReadUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(life),
                             reports);
            writer.Kill();
            ASSERT_EQ(writer.Wait(reports), 128 + SIGKILL) << "the writer stopped by itself";
        }
        long long reported = LastReported(reports, done);
        longestRound = std::max(longestRound, reported - done);

        // Either every reported write landed, or those and the one after.
        Contents afterReported = committed;
        for (long long n = done + 1; n <= reported; ++n) Apply(WriteNumber(n), afterReported);
        Contents afterNext = afterReported;
        Apply(WriteNumber(reported + 1), afterNext);

        Log::Clear();
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.Persistent());
        Contents found = Read(store);
        ASSERT_TRUE(Log::Lines().empty()) << Log::Lines().front().text;
        if (found == afterNext) {
            done = reported + 1;
            committed = std::move(afterNext);
        } else {
            ASSERT_TRUE(found == afterReported)
                << "the file matches neither the writes up to " << reported << " nor one more";
            done = reported;
            committed = std::move(afterReported);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.sqlite.corrupt"));
    // Guards the test itself: on average each writer must have got some writes in.
    EXPECT_GT(done, 40) << "the longest round wrote " << longestRound;
}

}  // namespace
}  // namespace platform
