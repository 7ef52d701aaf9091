// The words of a check list, from the command line or a checks file, read one at a time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::test {

class CheckWords {
public:
    // A leading "--" is dropped, so `--not-blank` and `not-blank` are the same word.
    void Add(std::string word, std::string where);
    // Adds the words of a file; `#` starts a comment to the end of its line. False, with a
    // log line, when the file cannot be read.
    bool AddFile(const std::filesystem::path& file);

    bool Done() const { return next_ >= words_.size(); }
    // Where the last word read came from ("file.checks:12" or "argument 3").
    const std::string& Where() const { return where_; }

    std::optional<std::string> Next();
    std::optional<int> NextInt();
    std::optional<double> NextNumber();

private:
    struct Word {
        std::string text;
        std::string where;
    };
    std::vector<Word> words_;
    std::size_t next_ = 0;
    std::string where_;
};

}  // namespace platform::test
