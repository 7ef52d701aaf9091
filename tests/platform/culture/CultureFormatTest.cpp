// Money and ticket dates in both cultures, compared with the exact bytes ICU 72 produces,
// and the choice of culture.
#include <gtest/gtest.h>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/culture/CultureFormat.h"

namespace platform {
namespace {

// ICU puts U+00A0 after "R$" and U+202F before AM/PM.
#define NBSP "\u00A0"
#define NNBSP "\u202F"

// Both formatters meet the same amounts, so a row fails if a culture borrows the other's
// separators, symbol or sign position. The sign comes before the currency symbol in both.
TEST(CultureFormatTest, MoneyHasTheCurrencyGroupingAndTwoDecimalsOfTheCulture) {
    const CultureFormat english("en-US");
    const CultureFormat portuguese("pt-BR");
    struct Case {
        double amount;
        const char* english;
        const char* portuguese;
    };
    // 0.125 and 0.375 have exact binary forms, so they are true ties: 0.125 goes down to 0.12
    // because 2 is even, and 0.375 goes up to 0.38 because 7 is odd. An amount such as 0.135 has
    // no exact form and would not test the tie rule.
    const Case cases[] = {
        {1290, "$1,290.00", "R$" NBSP "1.290,00"},
        {0, "$0.00", "R$" NBSP "0,00"},
        {7.5, "$7.50", "R$" NBSP "7,50"},
        {-250, "-$250.00", "-R$" NBSP "250,00"},
        {1234567.891, "$1,234,567.89", "R$" NBSP "1.234.567,89"},
        {0.125, "$0.12", "R$" NBSP "0,12"},  // a half cent rounds to even
        {0.375, "$0.38", "R$" NBSP "0,38"},
        {2147483647, "$2,147,483,647.00", "R$" NBSP "2.147.483.647,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(english.Money(c.amount), c.english) << c.amount;
        EXPECT_EQ(portuguese.Money(c.amount), c.portuguese) << c.amount;
    }
    EXPECT_EQ(english.Money(1290), english.Money(1290.0));
    EXPECT_EQ(portuguese.Money(-3), "-R$" NBSP "3,00");
}

TEST(CultureFormatTest, DecimalHasTheCultureGroupingAndExactlyTheDigitsAsked) {
    struct Case {
        double value;
        int digits;
        const char* english;
        const char* portuguese;
    };
    // 12.0 must keep its zero when one digit is asked, and 2.5 with no digits loses the separator
    // as well and rounds to the even 2.
    const Case cases[] = {
        {1.46768, 1, "1.5", "1,5"},         {0.06, 1, "0.1", "0,1"}, {12.0, 1, "12.0", "12,0"},
        {1234.56, 1, "1,234.6", "1.234,6"}, {2.5, 0, "2", "2"},      {0.125, 2, "0.12", "0,12"},
    };
    const CultureFormat english("en-US");
    const CultureFormat portuguese("pt-BR");
    for (const Case& c : cases) {
        EXPECT_EQ(english.Decimal(c.value, c.digits), c.english) << c.value;
        EXPECT_EQ(portuguese.Decimal(c.value, c.digits), c.portuguese) << c.value;
    }
}

TEST(CultureFormatTest, TicketDateIsTheFullDateAndShortTimeOfTheLocalClock) {
    using namespace std::chrono;
    // 2024-03-05 14:07 on the local clock, whatever zone the machine is in.
    const sys_seconds utcWallTime = sys_days{year{2024} / 3 / 5} + hours{14} + minutes{7};
    // Takes the local offset away so that formatting in local time adds it back. At an offset of
    // -10800 s, 14:07 becomes 17:07 UTC and prints as 14:07 again. The offset is looked up for the
    // wall time read as UTC, so the date must not lie next to a clock change.
    const auto at = utcWallTime - seconds{Time::LocalUtcOffsetSeconds(utcWallTime)};
    EXPECT_EQ(CultureFormat("en-US").TicketDate(at), "Tuesday, March 5, 2024 at 2:07" NNBSP "PM");
    EXPECT_EQ(CultureFormat("pt-BR").TicketDate(at), "terça-feira, 5 de março de 2024 às 14:07");
    // 14:07 plus ten hours passes midnight, so weekday and day must move on together and the hour
    // must print as 00.
    EXPECT_EQ(CultureFormat("pt-BR").TicketDate(at + hours{10}),
              "quarta-feira, 6 de março de 2024 às 00:07");
}

class CurrentCultureTest : public ::testing::Test {
protected:
    // The language and the override are shared by the whole process and would otherwise carry over
    // into later tests.
    void TearDown() override {
        Device::State().systemLanguage = savedLanguage;
        CultureFormat::SetCultureOverride("");
    }
    // Read while the fixture is constructed, before the test body changes the language.
    std::string savedLanguage = Device::SystemLanguage();
};

TEST_F(CurrentCultureTest, PortugueseGetsBrazilAnythingElseTheUnitedStatesUnlessOverridden) {
    struct Case {
        const char* systemLanguage;
        const char* override;
        const char* culture;
    };
    const Case cases[] = {
        {"Portuguese", "", "pt-BR"},   {"English", "", "en-US"},
        {"Spanish", "", "en-US"},      {"", "", "en-US"},
        {"English", "pt-BR", "pt-BR"}, {"Portuguese", "en-US", "en-US"},
    };
    for (const Case& c : cases) {
        Device::State().systemLanguage = c.systemLanguage;
        // An empty override is accepted too and hands the choice back to the system language. Each
        // row sets both values, so no row depends on the one before.
        ASSERT_TRUE(CultureFormat::SetCultureOverride(c.override));
        EXPECT_EQ(CultureFormat::Current().Name(), c.culture)
            << c.systemLanguage << " / " << c.override;
    }
    Device::State().systemLanguage = "Portuguese";
    // The last row left en-US as override, which would win over Portuguese here.
    CultureFormat::SetCultureOverride("");
    EXPECT_EQ(CultureFormat::Current().Money(1290), "R$" NBSP "1.290,00");

    Log::Clear();
    EXPECT_FALSE(CultureFormat::SetCultureOverride("fr-FR"));
    EXPECT_TRUE(Log::Contains("unknown culture 'fr-FR'"));
    // A refused name changes nothing: there is still no override, and the language is still
    // Portuguese.
    EXPECT_EQ(CultureFormat::Current().Name(), "pt-BR");
}

}  // namespace
}  // namespace platform
