// Reflected fields of the terrain.
#include "Terrain.h"

#include "platform/core/Reflection.h"

namespace platform {

// Registers the terrain's fields under their member names, on top of those of Component. A new
// field needs its own line here to be reachable by name.
LONGHAUL_REGISTER_TYPE(Terrain) {
    type.Base<Component>()
        .Field("heightmapPixelError", &Terrain::heightmapPixelError)
        .Field("basemapDistance", &Terrain::basemapDistance)
        .Field("treeDistance", &Terrain::treeDistance)
        .Field("treeBillboardDistance", &Terrain::treeBillboardDistance)
        .Field("treeCrossFadeLength", &Terrain::treeCrossFadeLength)
        .Field("drawTreesAndFoliage", &Terrain::drawTreesAndFoliage);
}

}  // namespace platform
