// Splits a console reference into where it starts and the steps after it, before anything in the
// live game is looked at.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace platform {

struct ReferenceStep {
    enum class Kind { Member, Call, Index, Component } kind = Kind::Member;
    std::string name;  // the member, operation or component type
    Json args;         // Call: its arguments as a JSON array
    std::size_t index = 0;
};

struct ParsedReference {
    // Path "/A/B", Name "@A", Type "#T", Static "T.member".
    enum class Start { Path, Name, Type, Static } start = Start::Path;
    std::string name;  // the object path (quotes removed), object name or type name
    std::vector<ReferenceStep> steps;
};

// False with `error` for text that is not a reference at all (an unterminated quote, an
// unclosed bracket, arguments that are not JSON).
bool ParseReference(std::string_view text, ParsedReference& out, std::string& error);

}  // namespace platform
