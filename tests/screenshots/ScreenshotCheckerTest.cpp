// The screenshot checker on a small picture it can be wrong about: each check passing and
// failing where it should, a picture that is missing or not a PNG, and lists it cannot use.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <sstream>

#include "CheckWords.h"
#include "Picture.h"
#include "ScreenshotChecker.h"
#include "platform/core/Log.h"

namespace platform::test {
namespace {

// 8x4: a black left half and a white right half, with one red pixel at (6, 1).
class ScreenshotCheckerTest : public ::testing::Test {
protected:
    // Runs before each case, so every case starts from the same two files: a valid PNG and a text
    // file that only has a PNG's name.
    void SetUp() override {
        // One folder per case: ctest runs the cases side by side.
        folder = std::filesystem::temp_directory_path() / "longhaul-screenshot-checker" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(folder);
        // Three bytes per pixel, rows packed from the top. Zero fill makes everything black, so
        // the loops only have to paint columns 4 to 7 white.
        std::vector<unsigned char> rgb(8 * 4 * 3, 0);
        for (int y = 0; y < 4; ++y) {
            for (int x = 4; x < 8; ++x) {
                for (int c = 0; c < 3; ++c) rgb[(y * 8 + x) * 3 + c] = 255;
            }
        }
        // Pixel (6, 1) starts at byte (8 + 6) * 3 = 42. Clearing bytes 43 and 44, its green and
        // blue, leaves red at 255.
        rgb[(1 * 8 + 6) * 3 + 1] = 0;
        rgb[(1 * 8 + 6) * 3 + 2] = 0;
        std::string file = (folder / "halves.png").string();
        ASSERT_TRUE(stbi_write_png(file.c_str(), 8, 4, 3, rgb.data(), 8 * 3));
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // case reads it.
        std::ofstream((folder / "broken.png").string()) << "not a picture";
    }

    // Puts a dir word in front of the list so image names resolve inside this case's folder. The
    // folder goes in as one word and survives spaces in its path, while the list itself is split
    // on whitespace.
    CheckOutcome Run(const std::string& list) {
        CheckWords words;
        words.Add("dir", "test");
        words.Add(folder.string(), "test");
        std::istringstream in(list);
        for (std::string word; in >> word;) words.Add(word, "test");
        std::ostringstream report;
        // A new checker for each list keeps failures, picture and region from carrying over to the
        // next one.
        CheckOutcome outcome = ScreenshotChecker(report).Run(words);
        lastReport = report.str();
        return outcome;
    }

    std::filesystem::path folder;
    std::string lastReport;
};

TEST_F(ScreenshotCheckerTest, ChecksPassAndFailOnTheRightSideOfTheirLimits) {
    struct Case {
        const char* list;
        CheckOutcome expected;
    };
    // Limits sit close to the measured values. Columns 2 to 5 are half black, half white, so their
    // mean is 127.5, within 1 of 128. The right half has one red pixel in 16, a share of 0.0625:
    // exactly enough for the first has-colour check and too little for 0.07.
    const Case cases[] = {
        {"image halves.png size 8 4 not-blank", CheckOutcome::Passed},
        {"image halves.png size 4 8", CheckOutcome::Failed},
        {"image halves.png region 0 0 4 4 mean-near 0 0 0 0 contrast-below 1",
         CheckOutcome::Passed},
        {"image halves.png region 0 0 4 4 contrast-above 0", CheckOutcome::Failed},
        // The region's end is exclusive: one column further takes in white.
        {"image halves.png region 0 0 5 4 contrast-below 1", CheckOutcome::Failed},
        {"image halves.png region 2 0 6 4 mean-near 128 128 128 1 contrast-above 250",
         CheckOutcome::Passed},
        {"image halves.png region 4 0 8 4 has-colour 255 0 0 0 0.0625", CheckOutcome::Passed},
        {"image halves.png region 4 0 8 4 has-colour 255 0 0 0 0.07", CheckOutcome::Failed},
        {"image halves.png region 0 0 4 4 differs-from 4 0 8 4 240", CheckOutcome::Passed},
        {"image halves.png region 0 0 4 4 same-as 4 0 8 4 240", CheckOutcome::Failed},
        {"image halves.png region 0 0 2 4 same-as 2 0 4 4 0", CheckOutcome::Passed},
        // A failed check does not stop the ones after it from being reported.
        {"image halves.png size 1 1 not-blank", CheckOutcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The message is built only after the comparison has failed, so lastReport already holds
        // this run's report.
        EXPECT_EQ(Run(c.list), c.expected) << lastReport;
    }
}

TEST_F(ScreenshotCheckerTest, AMissingOrBrokenPictureFailsItsChecks) {
    for (const char* file : {"absent.png", "broken.png"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Run(std::string("image ") + file + " not-blank"), CheckOutcome::Failed);
        EXPECT_NE(lastReport.find("no picture"), std::string::npos) << lastReport;
    }
    // The next picture is checked again.
    EXPECT_EQ(Run("image absent.png image halves.png not-blank"), CheckOutcome::Failed);
    // Failed alone would also result if the list had stopped at the absent picture; the ok line
    // proves the second picture's check ran.
    EXPECT_NE(lastReport.find("ok "), std::string::npos) << lastReport;
}

TEST_F(ScreenshotCheckerTest, ListsItCannotUseAreReportedAsSuch) {
    // One mistake per list: an unknown word, a right edge of 9 on a picture 8 wide, a word in
    // place of a number, rectangles of different sizes, a missing number, an empty rectangle and
    // an absent file.
    for (const char* list : {
             "image halves.png bogus",
             "image halves.png region 0 0 9 4",
             "image halves.png region 0 0 4 4 mean-near 1 2 three 4",
             "image halves.png region 0 0 4 4 same-as 0 0 2 2 0",
             "image halves.png region 0 0 4 4 contrast-above",
             "image halves.png region 2 2 2 3",
             "checks absent.checks",
         }) {
        SCOPED_TRACE(list);
        EXPECT_EQ(Run(list), CheckOutcome::BadList) << lastReport;
    }
}

TEST(CheckWordsTest, FilesDropCommentsAndDashesAndNameTheirLines) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "longhaul-words.checks";
    std::ofstream(file.string()) << "# heading\nimage a.png  # the first\n--not-blank size 1 -2\n";
    CheckWords words;
    ASSERT_TRUE(words.AddFile(file));
    EXPECT_EQ(words.Next(), "image");
    EXPECT_EQ(words.Next(), "a.png");
    EXPECT_EQ(words.Where(), "longhaul-words.checks:2");
    EXPECT_EQ(words.Next(), "not-blank");
    EXPECT_EQ(words.Where(), "longhaul-words.checks:3");
    EXPECT_EQ(words.Next(), "size");
    EXPECT_EQ(words.NextInt(), 1);
    // Leading dashes are dropped from --not-blank, yet a minus sign must survive.
    EXPECT_EQ(words.NextInt(), -2);
    EXPECT_TRUE(words.Done());
    // Reading past the end gives an empty optional, not a zero that could pass for a real number.
    EXPECT_EQ(words.NextInt(), std::nullopt);
}

// Pictures the renderer tests hand over from memory: alpha dropped, each pixel where it was.
TEST(PictureTest, FromRgbaKeepsThePixelsAndRefusesBytesThatDoNotFitTheSize) {
    // The second pixel has alpha 0 but counts fully in the mean: red is (10 + 200) / 2 = 105.
    const std::vector<std::uint8_t> rgba = {10, 20, 30, 255, 200, 100, 50, 0};
    const auto picture = Picture::FromRgba(2, 1, rgba);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixel(0, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(picture->Pixel(1, 0), (Rgb{200, 100, 50}));
    EXPECT_EQ(picture->Mean(picture->Whole()), (Rgb{105, 60, 40}));

    // At four bytes a pixel, 2x2 needs 16 and 2x1 needs 8. The last two byte counts do match width
    // * height * 4, 0 and 8, so only a test of the dimensions themselves can refuse them.
    const struct {
        int width, height;
        std::size_t bytes;
    } refused[] = {{2, 2, 8}, {2, 1, 7}, {0, 1, 0}, {-2, -1, 8}};
    for (const auto& c : refused) {
        // Without clearing, the message logged for an earlier size would satisfy the check for
        // this one.
        Log::Clear();
        EXPECT_FALSE(Picture::FromRgba(c.width, c.height, std::vector<std::uint8_t>(c.bytes, 0)))
            << c.width << "x" << c.height;
        EXPECT_TRUE(Log::Contains("bytes of pixels")) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace platform::test
