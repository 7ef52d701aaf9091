// ICU formatters per culture and the choice of culture.
#include "CultureFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/simpletz.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <map>
#include <optional>

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Turns amounts, numbers and instants into text for en-US or pt-BR with ICU. Current picks the
// culture by name, from the override held here or else from the system language, and keeps one
// CultureFormat per name. Setting the override changes only what later calls to Current return; a
// reference taken earlier goes on with its own culture. The constructor prepares the money
// formatter once, while Decimal and TicketDate make theirs on each call. Without a formatter from
// ICU, money and decimals fall back to printf digits and dates to an empty string.
std::optional<std::string>& CultureOverride() {
    static std::optional<std::string> chosen;
    return chosen;
}

bool IsKnownCulture(std::string_view culture) { return culture == "en-US" || culture == "pt-BR"; }

icu::Locale LocaleOf(std::string_view culture) {
    return culture == "pt-BR" ? icu::Locale("pt", "BR") : icu::Locale("en", "US");
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

struct CultureFormat::Formatters {
    std::unique_ptr<icu::NumberFormat> money;  // null when ICU could not make one
};

std::string CultureFormat::CultureOfLanguage(std::string_view languageName) {
    return languageName == "Portuguese" ? "pt-BR" : "en-US";
}

// Nothing erases an entry and each sits behind its own pointer, so returned references outlast
// later culture changes. Only the two known names can reach the map.
const CultureFormat& CultureFormat::Current() {
    static std::map<std::string, std::unique_ptr<CultureFormat>, std::less<>> cultures;
    std::string name =
        CultureOverride() ? *CultureOverride() : CultureOfLanguage(Device::SystemLanguage());
    auto it = cultures.find(name);
    if (it == cultures.end())
        it = cultures.emplace(name, std::make_unique<CultureFormat>(name)).first;
    return *it->second;
}

bool CultureFormat::SetCultureOverride(std::string_view culture) {
    // Tested before the known names, because an empty string asks to clear the override and would
    // be refused below.
    if (culture.empty()) {
        CultureOverride().reset();
        return true;
    }
    if (!IsKnownCulture(culture)) {
        Log::Error("unknown culture '", culture, "' (expected en-US or pt-BR)");
        return false;
    }
    CultureOverride() = std::string(culture);
    return true;
}

// An unknown name quietly becomes en-US, so name_ is one that LocaleOf can serve.
CultureFormat::CultureFormat(std::string_view culture)
    : name_(IsKnownCulture(culture) ? culture : "en-US"),
      formatters_(std::make_unique<Formatters>()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> money(
        icu::NumberFormat::createCurrencyInstance(LocaleOf(name_), status));
    if (U_FAILURE(status) || !money) {
        Log::Error("no currency format for ", name_, ": ", u_errorName(status));
        // The object stays usable: money is left null, which tells Money to use printf.
        return;
    }
    // Two decimals whatever the currency's own default.
    money->setMinimumFractionDigits(2);
    money->setMaximumFractionDigits(2);
    formatters_->money = std::move(money);
}

// Written here because unique_ptr can delete Formatters only where the struct is complete; the
// header merely declares it.
CultureFormat::~CultureFormat() = default;

// The cast selects the double overload; without it this method would call itself forever.
std::string CultureFormat::Money(int amount) const { return Money(static_cast<double>(amount)); }

std::string CultureFormat::Money(double amount) const {
    if (!formatters_->money) {
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.2f", amount);
        return plain;
    }
    icu::UnicodeString text;
    formatters_->money->format(amount, text);
    return ToUtf8(text);
}

std::string CultureFormat::Decimal(double value, int fractionDigits) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(LocaleOf(name_), status));
    if (U_FAILURE(status) || !format) {
        char plain[64];
        std::snprintf(plain, sizeof plain, "%.*f", fractionDigits, value);
        return plain;
    }
    format->setMinimumFractionDigits(fractionDigits);
    format->setMaximumFractionDigits(fractionDigits);
    icu::UnicodeString text;
    format->format(value, text);
    return ToUtf8(text);
}

std::string CultureFormat::TicketDate(std::chrono::system_clock::time_point at) const {
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kFull, icu::DateFormat::kShort, LocaleOf(name_)));
    if (!format) {
        Log::Error("no date format for ", name_);
        return "";
    }
    // The offset is taken for the instant itself, not for now, so a summer date printed in winter
    // keeps summer time. UTC-3 gives -10800 s, hence -10800000 ms.
    const auto offsetMillis = static_cast<int32_t>(Time::LocalUtcOffsetSeconds(at) * 1000);
    format->setTimeZone(icu::SimpleTimeZone(offsetMillis, "local"));
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(millis), text);
    return ToUtf8(text);
}

}  // namespace platform
