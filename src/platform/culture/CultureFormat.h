// Money, numbers and dates in the current culture's formats (en-US or pt-BR), through ICU.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Texts keep ICU's exact output. For pt-BR that puts a no-break space (U+00A0) between
// "R$" and the amount ("R$\u00A01.290,00"); en-US times put a narrow no-break space
// (U+202F) before AM/PM.
class CultureFormat {
public:
    // "pt-BR" for the language name "Portuguese", "en-US" for any other.
    static std::string CultureOfLanguage(std::string_view languageName);
    // The culture in use: the override when one is set, else that of the system language.
    static const CultureFormat& Current();
    // "en-US" or "pt-BR" replaces the system language's culture; "" goes back to it. Any
    // other name is refused (false, logged).
    static bool SetCultureOverride(std::string_view culture);

    explicit CultureFormat(std::string_view culture);  // "en-US" or "pt-BR"
    ~CultureFormat();
    CultureFormat(const CultureFormat&) = delete;
    CultureFormat& operator=(const CultureFormat&) = delete;

    const std::string& Name() const { return name_; }

    // The culture's currency with two decimals ("$1,290.00"); halves of a cent round to even.
    std::string Money(int amount) const;
    std::string Money(double amount) const;
    // A number with exactly `fractionDigits` decimals in the culture's form ("1,234.5" or
    // "1.234,5").
    std::string Decimal(double value, int fractionDigits) const;
    // The full date and short time of the local clock's zone at that instant
    // ("Tuesday, March 5, 2024 at 2:07 PM").
    std::string TicketDate(std::chrono::system_clock::time_point at) const;

private:
    struct Formatters;

    std::string name_;
    std::unique_ptr<Formatters> formatters_;
};

}  // namespace platform
