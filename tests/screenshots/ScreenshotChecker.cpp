// Check words to picture statistics, with a line per check.
#include "ScreenshotChecker.h"

#include <sstream>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"

namespace platform::test {
namespace {

// Runs a list of words as commands: each one picks a handler, which takes its own arguments from
// the same queue and acts on the current folder, picture and region. A handler's result says only
// whether the list was usable; a check that does not hold is counted and printed, and the run goes
// on. Commands therefore depend on order: a folder comes before its images, and an image before
// the region and the checks on it. Loading an image sets the region back to the whole picture.
std::string Describe(Rgb c) {
    std::ostringstream s;
    s << c[0] << " " << c[1] << " " << c[2];
    return s.str();
}

std::string Describe(PixelRect r) {
    std::ostringstream s;
    s << "[" << r.x0 << " " << r.y0 << " " << r.x1 << " " << r.y1 << "]";
    return s.str();
}

std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Inclusive on each channel: with tolerance 5, 100 and 105 are near, 100 and 106 are not.
bool Near(Rgb a, Rgb b, int tolerance) {
    for (int i = 0; i < 3; ++i) {
        if (a[i] - b[i] > tolerance || b[i] - a[i] > tolerance) return false;
    }
    return true;
}

// Takes all three words before judging them, so one bad number does not change how many are used
// up.
std::optional<Rgb> ReadColour(CheckWords& words) {
    auto r = words.NextInt();
    auto g = words.NextInt();
    auto b = words.NextInt();
    if (!r || !g || !b) return std::nullopt;
    return Rgb{*r, *g, *b};
}

std::optional<PixelRect> ReadRect(CheckWords& words) {
    auto x0 = words.NextInt();
    auto y0 = words.NextInt();
    auto x1 = words.NextInt();
    auto y1 = words.NextInt();
    if (!x0 || !y0 || !x1 || !y1) return std::nullopt;
    return PixelRect{*x0, *y0, *x1, *y1};
}

}  // namespace

// Stops at the first unusable word, even if checks have failed before it, so a bad list outranks a
// failed check. An empty list passes.
CheckOutcome ScreenshotChecker::Run(CheckWords& words) {
    while (auto word = words.Next()) {
        // Saved before the handler reads its arguments, which move words.Where() on. Messages then
        // name the place of the command itself.
        where_ = words.Where();
        if (!Step(*word, words)) {
            Log::Error(where_, ": cannot use '", *word, "' or the numbers after it");
            return CheckOutcome::BadList;
        }
    }
    return failures_ ? CheckOutcome::Failed : CheckOutcome::Passed;
}

bool ScreenshotChecker::Step(const std::string& word, CheckWords& words) {
    using Handler = bool (ScreenshotChecker::*)(const std::string&, CheckWords&);
    // Two pairs of words share a handler, which is why handlers are given the word: it tells them
    // which way to compare.
    static const std::pair<std::string_view, Handler> kHandlers[] = {
        {"dir", &ScreenshotChecker::Dir},
        {"checks", &ScreenshotChecker::Checks},
        {"image", &ScreenshotChecker::Image},
        {"size", &ScreenshotChecker::Size},
        {"region", &ScreenshotChecker::Region},
        {"not-blank", &ScreenshotChecker::NotBlank},
        {"mean-near", &ScreenshotChecker::MeanNear},
        {"contrast-above", &ScreenshotChecker::Contrast},
        {"contrast-below", &ScreenshotChecker::Contrast},
        {"has-colour", &ScreenshotChecker::HasColour},
        {"differs-from", &ScreenshotChecker::Compare},
        {"same-as", &ScreenshotChecker::Compare},
    };
    for (const auto& [name, handler] : kHandlers) {
        if (name == word) return (this->*handler)(word, words);
    }
    // An unknown word makes the list bad, so a misspelt check cannot pass unnoticed.
    return false;
}

bool ScreenshotChecker::Dir(const std::string&, CheckWords& words) {
    auto path = words.Next();
    if (path) folder_ = *path;
    return path.has_value();
}

bool ScreenshotChecker::Checks(const std::string&, CheckWords& words) {
    auto path = words.Next();
    // The file's words join the end of the queue, so the rest of the current words run first. The
    // folder and region in force when the file's turn comes are the ones that apply to it.
    return path && words.AddFile(*path);
}

bool ScreenshotChecker::Image(const std::string&, CheckWords& words) {
    auto file = words.Next();
    if (!file) return false;
    // An absolute file name replaces the folder, as the path operator / does.
    std::filesystem::path path = folder_.empty() ? std::filesystem::path(*file) : folder_ / *file;
    pictureName_ = path.filename().string();
    // A failed load also clears the previous picture, so the checks that follow cannot run on the
    // wrong image. Each of them then counts as one more failure.
    picture_ = Picture::Load(path);
    if (!picture_) {
        // A missing screenshot fails the checks on it; the list itself is fine.
        ++failures_;
        out_ << "FAIL " << where_ << " " << pictureName_ << ": cannot be read\n";
        return true;
    }
    region_ = picture_->Whole();
    return true;
}

bool ScreenshotChecker::Size(const std::string&, CheckWords& words) {
    auto w = words.NextInt();
    auto h = words.NextInt();
    if (!w || !h) return false;
    std::string check = "size " + std::to_string(*w) + "x" + std::to_string(*h);
    // Tested only after the arguments are read, as in the other checks. Otherwise the unread
    // numbers would be taken for commands and turn a missing picture into a bad list.
    if (!picture_) return NoPicture(check);
    Report(picture_->Width() == *w && picture_->Height() == *h, check,
           std::to_string(picture_->Width()) + "x" + std::to_string(picture_->Height()));
    return true;
}

bool ScreenshotChecker::Region(const std::string&, CheckWords& words) {
    auto r = ReadRect(words);
    if (!r) return false;
    region_ = *r;
    // Without a picture there is nothing to measure the rectangle against, so it is accepted and
    // the checks on it fail instead.
    return !picture_ || CheckRect(region_);
}

bool ScreenshotChecker::NotBlank(const std::string& word, CheckWords&) {
    if (!picture_) return NoPicture(word);
    // A picture counts as blank when at least 99% of it is within 8 per channel of the top-left
    // pixel. Of 10000 pixels, more than 100 must differ to pass.
    double share = picture_->ShareNear(picture_->Whole(), picture_->Pixel(0, 0), 8);
    Report(share < 0.99, word, Number(share * 100) + "% like the corner pixel");
    return true;
}

bool ScreenshotChecker::MeanNear(const std::string& word, CheckWords& words) {
    auto colour = ReadColour(words);
    auto tolerance = words.NextInt();
    if (!colour || !tolerance) return false;
    std::string check = Describe(region_) + " " + word + " " + Describe(*colour) + " +-" +
                        std::to_string(*tolerance);
    if (!picture_) return NoPicture(check);
    Rgb mean = picture_->Mean(region_);
    Report(Near(mean, *colour, *tolerance), check, "mean " + Describe(mean));
    return true;
}

bool ScreenshotChecker::Contrast(const std::string& word, CheckWords& words) {
    auto limit = words.NextInt();
    if (!limit) return false;
    std::string check = Describe(region_) + " " + word + " " + std::to_string(*limit);
    if (!picture_) return NoPicture(check);
    int range = picture_->LumaRange(region_);
    bool above = word == "contrast-above";
    // Both directions are strict: a range of exactly 80 meets neither contrast-above 80 nor
    // contrast-below 80.
    Report(above ? range > *limit : range < *limit, check, "range " + std::to_string(range));
    return true;
}

bool ScreenshotChecker::HasColour(const std::string& word, CheckWords& words) {
    auto colour = ReadColour(words);
    auto tolerance = words.NextInt();
    // A fraction, not a percentage: 0.05 asks for 5% of the region, and exactly that share is
    // enough.
    auto share = words.NextNumber();
    if (!colour || !tolerance || !share) return false;
    std::string check = Describe(region_) + " " + word + " " + Describe(*colour) + " +-" +
                        std::to_string(*tolerance) + " on " + Number(*share * 100) + "%";
    if (!picture_) return NoPicture(check);
    double found = picture_->ShareNear(region_, *colour, *tolerance);
    Report(found >= *share, check, Number(found * 100) + "%");
    return true;
}

bool ScreenshotChecker::Compare(const std::string& word, CheckWords& words) {
    auto other = ReadRect(words);
    auto limit = words.NextNumber();
    if (!other || !limit) return false;
    std::string check =
        Describe(region_) + " " + word + " " + Describe(*other) + " " + Number(*limit);
    if (!picture_) return NoPicture(check);
    // MeanDifference reads the other rectangle's pixels unchecked, so it has to lie inside the
    // picture.
    if (!CheckRect(*other)) return false;
    // Unequal sizes would measure as 255, and differs-from would then pass for the wrong reason.
    if (other->Width() != region_.Width() || other->Height() != region_.Height()) {
        Log::Error(where_, ": ", word, " needs a rectangle the size of the region");
        return false;
    }
    double diff = picture_->MeanDifference(region_, *other);
    // A difference equal to the limit counts as the same, so for one limit exactly one of the two
    // words passes.
    Report(word == "differs-from" ? diff > *limit : diff <= *limit, check,
           "mean difference " + Number(diff));
    return true;
}

bool ScreenshotChecker::CheckRect(PixelRect r) {
    if (picture_->Holds(r)) return true;
    Log::Error(where_, ": ", Describe(r), " is not inside the ", picture_->Width(), "x",
               picture_->Height(), " picture");
    return false;
}

// Returns true because the list is usable, which lets a check hand this result straight back to
// Step.
bool ScreenshotChecker::NoPicture(const std::string& check) {
    Report(false, check, "no picture");
    return true;
}

void ScreenshotChecker::Report(bool passed, const std::string& check, const std::string& measured) {
    // This count alone decides between passed and failed at the end of Run; a failed image load
    // adds to it directly.
    if (!passed) ++failures_;
    out_ << (passed ? "ok   " : "FAIL ") << where_ << " " << pictureName_ << " " << check << ": "
         << measured << "\n";
}

}  // namespace platform::test
