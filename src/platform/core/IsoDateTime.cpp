// Reads and writes the ISO 8601 forms the tools take, through the C library's calendar.
#include "IsoDateTime.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// Reads exactly `digits` decimal digits at `at`, moving past them.
bool ReadNumber(std::string_view text, std::size_t& at, std::size_t digits, int& value) {
    // `at` moves only on success, so a failed read leaves both the position and the value as they
    // were.
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    // The loop above has refused signs and other non-digits, so the result of from_chars needs no
    // check.
    std::from_chars(text.data() + at, text.data() + at + digits, value);
    at += digits;
    return true;
}

bool ReadChar(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// Seconds east of UTC written after the time, or empty when none is written (local time).
bool ReadZone(std::string_view text, std::size_t& at, std::optional<long>& eastSeconds) {
    // Success with eastSeconds still empty is what tells Parse to use the local zone.
    if (at == text.size()) return true;
    if (ReadChar(text, at, 'Z')) {
        eastSeconds = 0;
        return at == text.size();
    }
    // In range: the end of the text returned above, and a failed ReadChar does not move `at`.
    const char sign = text[at];
    if (sign != '+' && sign != '-') return false;
    ++at;
    int hours = 0, minutes = 0;
    if (!ReadNumber(text, at, 2, hours) || !ReadChar(text, at, ':') ||
        !ReadNumber(text, at, 2, minutes) || hours > 23 || minutes > 59) {
        return false;
    }
    // The sign covers the minutes too: "-05:30" gives -(18000 + 1800) = -19800.
    eastSeconds = (sign == '+' ? 1 : -1) * (hours * 3600L + minutes * 60L);
    return at == text.size();
}

}  // namespace

std::optional<Time::LocalClock::time_point> IsoDateTime::Parse(std::string_view text) {
    // Fields start at zero, so a date without a time means midnight.
    std::tm fields{};
    std::size_t at = 0;
    if (!ReadNumber(text, at, 4, fields.tm_year) || !ReadChar(text, at, '-') ||
        !ReadNumber(text, at, 2, fields.tm_mon) || !ReadChar(text, at, '-') ||
        !ReadNumber(text, at, 2, fields.tm_mday)) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        if (!ReadNumber(text, at, 2, fields.tm_hour) || !ReadChar(text, at, ':') ||
            !ReadNumber(text, at, 2, fields.tm_min)) {
            return std::nullopt;
        }
        // Seconds may be left out, but a colon must be followed by two digits.
        if (ReadChar(text, at, ':') && !ReadNumber(text, at, 2, fields.tm_sec)) return std::nullopt;
    }
    std::optional<long> eastSeconds;
    if (!ReadZone(text, at, eastSeconds)) return std::nullopt;

    const std::tm written = fields;
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    // timegm normalises out-of-range fields; a date that comes back changed did not exist.
    std::tm asUtc = fields;
    // For 2023-02-30 this gives March 2, so month 3 differs from the written 2 and the text is
    // refused. The check runs in UTC because a local daylight saving gap would also change fields
    // of a date that exists.
    const std::time_t utc = timegm(&asUtc);
    if (asUtc.tm_year + 1900 != written.tm_year || asUtc.tm_mon + 1 != written.tm_mon ||
        asUtc.tm_mday != written.tm_mday || asUtc.tm_hour != written.tm_hour ||
        asUtc.tm_min != written.tm_min || asUtc.tm_sec != written.tm_sec) {
        return std::nullopt;
    }
    // Local time east of UTC is ahead of it, so the offset is subtracted: 12:00+02:00 is 10:00
    // UTC.
    if (eastSeconds) return Time::LocalClock::from_time_t(utc - *eastSeconds);
    std::tm local = fields;
    // -1 lets mktime work out whether daylight saving applies; the 0 left from the start would
    // declare standard time and shift summer times.
    local.tm_isdst = -1;
    return Time::LocalClock::from_time_t(std::mktime(&local));
}

std::string IsoDateTime::FormatLocal(Time::LocalClock::time_point at) {
    // Rounds down rather than towards zero, so the milliseconds stay 0 to 999 before the epoch
    // too: -0.25 s becomes -1 s and 750 ms.
    const auto whole = std::chrono::floor<std::chrono::seconds>(at);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at - whole).count();
    const std::time_t t = Time::LocalClock::to_time_t(whole);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

}  // namespace platform
