// Runs a list of checks against screenshots and reports each one, passed or failed.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "CheckWords.h"
#include "Picture.h"

namespace platform::test {

enum class CheckOutcome { Passed, Failed, BadList };

// The words, each followed by its numbers:
//   dir PATH                   folder that later image paths are relative to
//   checks FILE                read more words from FILE
//   image FILE                 the screenshot the next checks look at
//   size W H                   its size in pixels
//   not-blank                  more than one colour in the whole picture
//   region X0 Y0 X1 Y1         the rectangle the next checks look at (origin top-left, end
//                              exclusive); an image starts with the whole picture
//   mean-near R G B TOL        mean colour within TOL on every channel
//   contrast-above N           brightest minus darkest luma above N
//   contrast-below N           ... below N
//   has-colour R G B TOL SHARE at least SHARE (0-1) of the pixels within TOL of the colour
//   differs-from X0 Y0 X1 Y1 N mean pixel difference to that same-sized rectangle above N
//   same-as X0 Y0 X1 Y1 N      ... at most N
class ScreenshotChecker {
public:
    explicit ScreenshotChecker(std::ostream& out) : out_(out) {}

    CheckOutcome Run(CheckWords& words);

private:
    // False when the word or its numbers are not understood.
    bool Step(const std::string& word, CheckWords& words);
    // One per word; each reads its numbers and reports its check.
    bool Dir(const std::string& word, CheckWords& words);
    bool Checks(const std::string& word, CheckWords& words);
    bool Image(const std::string& word, CheckWords& words);
    bool Size(const std::string& word, CheckWords& words);
    bool Region(const std::string& word, CheckWords& words);
    bool NotBlank(const std::string& word, CheckWords& words);
    bool MeanNear(const std::string& word, CheckWords& words);
    bool Contrast(const std::string& word, CheckWords& words);
    bool HasColour(const std::string& word, CheckWords& words);
    bool Compare(const std::string& word, CheckWords& words);
    // A rectangle outside the picture is a mistake in the list, not a failed check.
    bool CheckRect(PixelRect r);
    // A check on a screenshot that could not be read fails; the list goes on.
    bool NoPicture(const std::string& check);
    void Report(bool passed, const std::string& check, const std::string& measured);

    std::ostream& out_;
    std::filesystem::path folder_;
    std::optional<Picture> picture_;
    std::string pictureName_;
    std::string where_;  // the check word being run, for its report
    PixelRect region_;
    int failures_ = 0;
};

}  // namespace platform::test
