// Reads JSON text from files without trusting it: any fault, including numbers JSON cannot
// hold and nesting deep enough to exhaust the stack, comes back as a message, never thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Json.h"

namespace platform {

class JsonReader {
public:
    // Deeper values are refused: code that walks a value recursively must not run out of stack.
    static constexpr int kMaxDepth = 1000;

    // The parsed value, or none with `error` naming the line, column, JSON path and fault:
    // "line 3, column 40 (objects[0].transform.position[1]): number overflow parsing '1e999'".
    static std::optional<Json> Parse(std::string_view text, std::string& error);
};

}  // namespace platform
