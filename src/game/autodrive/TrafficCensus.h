// A count of the city's traffic and of its faults, for the scenario scripts: cars lying on their
// roofs or sides, and cars standing inside a building.
#pragma once

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

namespace game {

struct TrafficCounts {
    int cars = 0;         // road-graph cars and path vehicles: the roots of the NPC layer
    int upsideDown = 0;   // whose up leans more than 60 degrees from the world's
    int inBuildings = 0;  // whose origin is inside a solid box on the Building layer
    int onPavement = 0;   // whose origin stands as high as a kerb or higher: off the road
};

// A car's own object: on the NPC layer, under none that is (`npcLayer` looked up by the caller).
bool IsTrafficCar(const platform::SceneObject& object, int npcLayer);

class TrafficCensus {
public:
    TrafficCensus() = delete;

    static TrafficCounts Count(const platform::Runtime& runtime);
    // The same of the current runtime, for the console; zeros without one.
    static int Cars();
    static int UpsideDown();
    static int InBuildings();
    static int OnPavement();
};

}  // namespace game
