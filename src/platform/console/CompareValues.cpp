// The comparisons of `expect` and `until`.
#include <cmath>

#include "platform/console/Console.h"

namespace platform {
namespace {

// Decides whether a value read from the game meets an expectation, for each operator a script can
// write. CompareValues picks the rule by operator and keeps two answers apart: `ok` says whether
// the comparison holds, while the return value is false only for an unknown operator. Equality and
// nearness walk arrays element by element, so nested arrays follow the same number rules.
bool NumbersEqual(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) return a.get<double>() == b.get<double>();
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!NumbersEqual(a[i], b[i])) return false;
        }
        return true;
    }
    return a == b;
}

bool Near(const Json& a, const Json& b) {
    // The tolerance applies to each number by itself: 0.30005 is near 0.3, 0.3002 is not.
    if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) <= 1e-4;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Near(a[i], b[i])) return false;
        }
        return true;
    }
    // Nearness exists only for numbers and arrays of them, so even two identical strings end up
    // here.
    return false;
}

}  // namespace

bool CompareValues(const Json& actual, std::string_view op, const Json& expected, bool& ok,
                   std::string& error) {
    if (op == "==") ok = NumbersEqual(actual, expected);
    else if (op == "!=") ok = !NumbersEqual(actual, expected);
    else if (op == "~=") ok = Near(actual, expected);
    else if (op == "contains") {
        if (actual.is_string() && expected.is_string()) {
            ok = actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
        } else if (actual.is_array()) {
            ok = false;
            for (const Json& e : actual) ok = ok || NumbersEqual(e, expected);
        } else {
            ok = false;
        }
    } else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
        if (!actual.is_number() || !expected.is_number()) {
            // Ordering something that is not a number, such as null, is a comparison that does not
            // hold rather than an error.
            ok = false;
            return true;
        }
        double a = actual.get<double>(), b = expected.get<double>();
        ok = op == "<" ? a < b : op == "<=" ? a <= b : op == ">" ? a > b : a >= b;
    } else {
        error = "unknown comparison '" + std::string(op) + "' (== != < <= > >= ~= contains)";
        return false;
    }
    return true;
}

}  // namespace platform
