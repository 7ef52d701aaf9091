// Walks the running scenes once per count; meant for checks, not for every frame.
#include "TrafficCensus.h"

#include <cmath>
#include <vector>

#include "platform/core/Layers.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

namespace game {
namespace {

// cos 60 degrees: a car leaning further than this has tipped over.
constexpr float kUprightCosine = 0.5f;
// The city's streets lie at height 0 and its kerbs stand 0.13 m above them.
constexpr float kKerbHeight = 0.1f;

// The point is taken into the box's own space before comparing, so a building that stands turned
// is tested along its own axes and not the world's. Each axis may differ from the centre by at
// most half the size: with a size of 10 and a centre at 2, a local 6.5 is 4.5 away and inside, and
// a point exactly on a face counts too. The size is made positive first, or a negative one would
// contain nothing.
bool Inside(const platform::BoxCollider& box, platform::Vec3 point) {
    const platform::Vec3 local = box.GetTransform().InverseTransformPoint(point) - box.center;
    return glm::all(glm::lessThanEqual(glm::abs(local), 0.5f * glm::abs(box.size)));
}

}  // namespace

// Only the direct parent is looked at, so a car built of several objects counts once as long as
// the NPC layer runs unbroken from its root down to its parts.
bool IsTrafficCar(const platform::SceneObject& object, int npcLayer) {
    return object.layer == npcLayer && (!object.Parent() || object.Parent()->layer != npcLayer);
}

TrafficCounts TrafficCensus::Count(const platform::Runtime& runtime) {
    const int npc = platform::Layers::NameToLayer("NPC");
    const int building = platform::Layers::NameToLayer("Building");
    std::vector<const platform::SceneObject*> cars;
    std::vector<const platform::BoxCollider*> buildings;
    // One walk fills both lists before any car is tested, because a car may be visited earlier
    // than the building it stands in.
    runtime.ForEachLiveObject([&](platform::SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (IsTrafficCar(object, npc)) {
            cars.push_back(&object);
        } else if (object.layer == building) {
            for (const platform::BoxCollider* box : object.GetComponents<platform::BoxCollider>()) {
                if (!box->isTrigger && box->Enabled()) buildings.push_back(box);
            }
        }
    });
    TrafficCounts counts{.cars = static_cast<int>(cars.size())};
    for (const platform::SceneObject* car : cars) {
        // The dot product of the two up directions is the cosine of the lean: 45 degrees gives
        // about 0.71 and passes, a car on its side gives 0 and one on its roof -1, and both are
        // counted. The checks below still run for such a car, so it can add to several counts.
        if (glm::dot(car->transform.Up(), platform::Vec3{0, 1, 0}) < kUprightCosine) {
            ++counts.upsideDown;
        }
        const platform::Vec3 position = car->transform.Position();
        if (position.y > kKerbHeight) ++counts.onPavement;
        for (const platform::BoxCollider* box : buildings) {
            if (Inside(*box, position)) {
                ++counts.inBuildings;
                // Building boxes may overlap, and the car must count once however many hold it.
                break;
            }
        }
    }
    return counts;
}

namespace {

TrafficCounts CountCurrent() {
    const platform::Runtime* runtime = platform::Runtime::Current();
    return runtime ? TrafficCensus::Count(*runtime) : TrafficCounts{};
}

}  // namespace

// Each of these four walks the scenes anew, so two numbers read at different moments need not
// describe the same traffic.
int TrafficCensus::Cars() { return CountCurrent().cars; }
int TrafficCensus::UpsideDown() { return CountCurrent().upsideDown; }
int TrafficCensus::InBuildings() { return CountCurrent().inBuildings; }
int TrafficCensus::OnPavement() { return CountCurrent().onPavement; }

LONGHAUL_REGISTER_TYPE(TrafficCensus) {
    type.StaticOperation("Cars", &TrafficCensus::Cars)
        .StaticOperation("UpsideDown", &TrafficCensus::UpsideDown)
        .StaticOperation("InBuildings", &TrafficCensus::InBuildings)
        .StaticOperation("OnPavement", &TrafficCensus::OnPavement);
}

}  // namespace game
