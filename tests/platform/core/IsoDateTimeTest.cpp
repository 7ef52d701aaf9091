// Date-times on the command line: the forms taken, the zones, and text that is not a date-time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/IsoDateTime.h"

namespace platform::test {
namespace {

// A zone three hours west of UTC with no summer time, so local forms have one answer anywhere.
class IsoDateTimeTest : public ::testing::Test {
protected:
    // Moves the whole process to the test zone and remembers the old one for TearDown. The value
    // is copied into a string before setenv, since the pointer from getenv may not survive the
    // change.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
        // In this notation a positive number lies west of Greenwich, so local time is UTC minus 3
        // hours.
        setenv("TZ", "LHT3", 1);
        tzset();
    }
    void TearDown() override {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            // An empty savedZone_ means TZ was not set at all, which is not the same as being set
            // to an empty text, so the variable is removed.
            unsetenv("TZ");
        }
        // The C library keeps the zone it last read, so it must be told to read TZ again after
        // every change.
        tzset();
    }
    // Builds the expected moment without the code under test. timegm reads the fields as UTC
    // whatever TZ says; tm counts years from 1900 and months from 0.
    static std::time_t Utc(int year, int month, int day, int hour, int minute, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_sec = second;
        return timegm(&t);
    }

private:
    std::optional<std::string> savedZone_;
};

TEST_F(IsoDateTimeTest, ReadsTheFormsAndZones) {
    struct Case {
        const char* text;
        std::time_t utc;
    };
    // Text without a zone is local: 23:59:59 becomes 02:59:59 UTC on the next day, and a bare date
    // is local midnight, 03:00 UTC. A written offset is taken away to get UTC, so 09:00 at -03:30
    // is 12:30.
    const Case cases[] = {
        {"2025-06-02T09:00:00Z", Utc(2025, 6, 2, 9, 0, 0)},
        {"2025-06-02T09:00Z", Utc(2025, 6, 2, 9, 0, 0)},
        {"2025-06-02 09:00:07+02:00", Utc(2025, 6, 2, 7, 0, 7)},
        {"2025-06-02T09:00:00-03:30", Utc(2025, 6, 2, 12, 30, 0)},
        {"2025-06-02T23:59:59", Utc(2025, 6, 3, 2, 59, 59)},
        {"2025-06-02", Utc(2025, 6, 2, 3, 0, 0)},
        {"2024-02-29T00:00Z", Utc(2024, 2, 29, 0, 0, 0)},
        {"1970-01-01T00:00:00Z", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = IsoDateTime::Parse(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Time::LocalClock::to_time_t(*read), c.utc);
    }
}

TEST_F(IsoDateTimeTest, RefusesWhatIsNotADateTime) {
    // Held as std::string because one case has a zero byte inside it. As a plain C string it would
    // end there and read as the valid date 2025-06-02.
    const std::string cases[] = {
        "",
        "2025",
        "2025-6-2",
        "2025-06-2",
        "2025-06-02T",
        "2025-06-02T9:00",
        "2025-06-02T09",
        "2025-06-02T09:00:0",
        "2025-02-30",
        "2023-02-29",
        "2025-13-01",
        "2025-00-10",
        "2025-06-00",
        "2025-06-02T24:00",
        "2025-06-02T09:60",
        "2025-06-02T09:00:60",
        "2025-06-02T09:00:00+1",
        "2025-06-02T09:00:00+24:00",
        "2025-06-02T09:00:00Zjunk",
        " 2025-06-02",
        "2025-06-02 ",
        "2025-06-02x09:00",
        "abcd-ef-gh",
        "+025-06-02",
        std::string("2025-06-02\0T09:00", 16),
        "2025-06-02T09:00\xc3\xa9",
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(IsoDateTime::Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST_F(IsoDateTimeTest, WritesLocalTimeWithMilliseconds) {
    const auto at = IsoDateTime::Parse("2025-06-02T09:00:59").value();
    EXPECT_EQ(IsoDateTime::FormatLocal(at), "2025-06-02T09:00:59.000");
    // 59 s plus 1.5 s carries into the minute and keeps the half second: 09:01:00.500.
    EXPECT_EQ(IsoDateTime::FormatLocal(at + std::chrono::milliseconds(1500)),
              "2025-06-02T09:01:00.500");
}

}  // namespace
}  // namespace platform::test
