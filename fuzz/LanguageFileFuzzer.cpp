// Fuzzes the language file parser and the mark-up of the texts it keeps, as a lookup
// formats them.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "game/ui/ListOfTextNod.h"
#include "game/ui/ToolBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace longhaul::fuzz;
    QuietLog();
    game::ListOfTextNod table =
        game::ListOfTextNod::Parse(AsText(data, size), "Localization/Fuzz.json");
    for (const game::TextNod& entry : table.list) (void)game::ToolBox::FormatText(entry.text);
    return 0;
}
