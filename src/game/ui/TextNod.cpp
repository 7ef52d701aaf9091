// Reflection of the language-file entry.
#include "TextNod.h"

#include "platform/core/Reflection.h"

namespace game {

LONGHAUL_REGISTER_RECORD(TextNod) {
    type.Field("key", &TextNod::key).Field("text", &TextNod::text);
}

}  // namespace game
