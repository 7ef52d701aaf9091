// Splitting check lists into words and reading numbers from them.
#include "CheckWords.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform::test {
namespace {

// Queues words with the place each came from and hands them out in order, turning them into
// numbers on request. A number must fill its whole word: "12px" gives nothing, and so does "3.5"
// read as an int. Reading moves on by one word even when the conversion fails.
template <typename T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void CheckWords::Add(std::string word, std::string where) {
    // Only a double dash is dropped, so a negative number such as -5 keeps its sign.
    if (word.starts_with("--")) word.erase(0, 2);
    words_.push_back({std::move(word), std::move(where)});
}

bool CheckWords::AddFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("checks file ", file.string(), ": cannot be read");
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Goes to the end of the queue, behind words already waiting there.
            Add(word, file.filename().string() + ":" + std::to_string(number));
        }
    }
    return true;
}

std::optional<std::string> CheckWords::Next() {
    if (Done()) return std::nullopt;
    where_ = words_[next_].where;
    // Returned as a copy, so it stays valid when AddFile grows the list while the word is being
    // handled.
    return words_[next_++].text;
}

std::optional<int> CheckWords::NextInt() {
    auto word = Next();
    return word ? Parse<int>(*word) : std::nullopt;
}

std::optional<double> CheckWords::NextNumber() {
    auto word = Next();
    return word ? Parse<double>(*word) : std::nullopt;
}

}  // namespace platform::test
