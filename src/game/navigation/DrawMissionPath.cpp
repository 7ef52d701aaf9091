// Lays the mission polyline's segments on its numbered points.
#include "DrawMissionPath.h"

#include <array>
#include <string>

#include "MinimapLine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/render/LineRenderer.h"

namespace game {

void DrawMissionPath::Start() {
    const platform::SceneObject& owner = Owner();
    for (std::size_t a = 1; a < owner.ChildCount(); ++a) {
        platform::SceneObject* from = owner.Find(std::to_string(a));
        platform::SceneObject* to = owner.Find(std::to_string(a + 1));
        if (!from || !to) {
            // A gap in the numbering loses only the segments that touch it.
            platform::Log::Warning(owner.Path(), ": no point ", from ? a + 1 : a,
                                   "; its path segments are left out");
            continue;
        }
        if (from->GetComponent<platform::LineRenderer>()) continue;
        const std::array<platform::Vec3, 2> ends = {from->transform.Position(),
                                                    to->transform.Position()};
        MinimapLine::Attach(*from, material, kLineWidth, ends);
    }
}

LONGHAUL_REGISTER_TYPE(DrawMissionPath) {
    type.Base<platform::Behaviour>().Field("material", &DrawMissionPath::material);
}

}  // namespace game
