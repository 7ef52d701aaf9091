// World text's fields for scene files.
#include "TextMesh.h"

#include "platform/core/Reflection.h"

namespace platform {

LONGHAUL_REGISTER_TYPE(TextMesh) {
    type.Base<Component>()
        .Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor);
}

}  // namespace platform
