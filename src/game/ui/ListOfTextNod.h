// A whole language file: its entries in file order, and the tolerant parser that reads one.
#pragma once

#include <string_view>
#include <vector>

#include "TextNod.h"

namespace game {

struct ListOfTextNod {
    std::vector<TextNod> list;

    // Parses {"list": [{"key": ..., "text": ...}, ...]} from any bytes. Entries that are not
    // a pair of strings are skipped; a text that is not such a document gives an empty
    // table. Faults are logged naming `source`.
    static ListOfTextNod Parse(std::string_view text, std::string_view source);
};

}  // namespace game
