// The truck's look from the per-type table, put on through the same painter as the workshop's.
#include "CreateCustomDecal.h"

#include "PaintMaterial.h"
#include "TruckLookPainter.h"
#include "TruckLooks.h"
#include "platform/core/Reflection.h"

namespace game {

// When the truck starts, its own type picks an entry from the look table, and the painter puts
// that on through two paints, addressed by truck and material name, and four decal projectors.
void CreateCustomDecal::Start() {
    const TruckCustomization* look = TruckLooks::Get(static_cast<int>(vehicleType));
    // No entry leaves the truck as built. The size check keeps entries 0 and 1 readable when the
    // list was set to fewer names.
    if (!look || listOfMaterials.size() < 2) return;
    const platform::Ref<platform::SceneObject> truck(&Owner());
    TruckLookPainter::Wear(*look, PaintMaterial{truck, listOfMaterials[0]},
                           PaintMaterial{truck, listOfMaterials[1]},
                           {decalLeft.Get(), decalRight.Get(), decalHood.Get(), decalBumper.Get()});
}

LONGHAUL_REGISTER_TYPE(CreateCustomDecal) {
    using C = CreateCustomDecal;
    type.Base<platform::Behaviour>()
        .Field("vehicleType", &C::vehicleType)
        .Field("decalLeft", &C::decalLeft)
        .Field("decalRight", &C::decalRight)
        .Field("decalHood", &C::decalHood)
        .Field("decalBumper", &C::decalBumper)
        .Field("listOfMaterials", &C::listOfMaterials);
}

}  // namespace game
