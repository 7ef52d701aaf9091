// Builds each signalled junction in its own frame, lamps named for the controllers' lists.
#include "TrafficLights.h"

#include <string>

#include "SignalPoles.h"

namespace game::citygen {
namespace {

// Builds one object per signalled junction, with a mast, a light volume and, at group junctions, a
// walk head and a stop barrier for each approach. Objects are tied together by string ids: a lamp
// or barrier gets its id when it is made, and controllers list those ids as refs. At a single
// junction each volume drives the lamps of its own mast. At a group junction the ids are gathered
// by side in GroupLists, and one controller on the junction's root takes them after the last
// approach.
constexpr float kVolumeHeight = 4.0f;

Json Ref(const std::string& id) { return {{"ref", id}}; }

// No ids give an empty array, which is what the lampless volumes of group junctions store.
Json Refs(const std::vector<std::string>& ids) {
    Json list = Json::array();
    for (const std::string& id : ids) list.push_back(Ref(id));
    return list;
}

// The controller's lamp lists and barriers, side 1 being the avenue.
struct GroupLists {
    // Index 0 is the avenue and 1 the other road; GroupController adds one to get the numbers in
    // the field names.
    std::vector<std::string> red[2], yellow[2], green[2], barriers[2];
};

// The junction's root already sits at its centre, so `origin` is taken off to avoid counting it
// twice. The heading turns the object to face along `dir`.
Json Placed(Json object, glm::vec2 at, glm::vec2 origin, glm::vec2 dir) {
    object["transform"] = prefab::PrefabObject::Transform(
        kCityNumbers, glm::vec3(at.x - origin.x, 0.0f, at.y - origin.y),
        glm::vec3(0.0f, LaneGraph::HeadingOf(dir), 0.0f));
    return object;
}

Json Box(glm::vec3 centre, glm::vec3 size) {
    return {{"type", "BoxCollider"},
            {"fields",
             {{"isTrigger", true},
              {"center", kCityNumbers.Of(centre)},
              {"size", kCityNumbers.Of(size)}}}};
}

Json LightVolume(const std::string& id, float redTime, float startDelay,
                 const std::vector<std::string>& lamps) {
    Json volume =
        prefab::PrefabObject::WithId(id, prefab::PrefabObject::Named("Light Volume", "Trigger"));
    Json fields = {{"traficLightTime", redTime},
                   {"startDelay", startDelay},
                   {"listOfLights", Refs(lamps)},
                   {"materialRedLight", "TrafficRed"},
                   {"materialYellowLight", "TrafficYellow"},
                   {"materialGreenLight", "TrafficGreen"},
                   {"materialLightOff", "TrafficOff"}};
    // The box lies on the negative z side, so its front face is at the object's origin, the stop
    // line, and it stretches back from there over the lane.
    volume["components"] = Json::array(
        {Box({0.0f, kVolumeHeight * 0.5f, -TrafficLights::kVolumeLength * 0.5f},
             {TrafficLights::kVolumeWidth, kVolumeHeight, TrafficLights::kVolumeLength}),
         {{"type", "TraficLightController"}, {"fields", std::move(fields)}}});
    return volume;
}

Json GroupController(const GroupLists& l) {
    Json fields = Json::object();
    for (int side = 0; side < 2; ++side) {
        const std::string n = std::to_string(side + 1);
        fields["listOfMeshRendererRed" + n] = Refs(l.red[side]);
        fields["listOfMeshRendererYellow" + n] = Refs(l.yellow[side]);
        fields["listOfMeshRendererGreen" + n] = Refs(l.green[side]);
    }
    fields["listOfBoxCollidet1"] = Refs(l.barriers[0]);
    fields["listOfBoxCollidet2"] = Refs(l.barriers[1]);
    fields["materialOff"] = "TrafficOff";
    fields["materialGreenOn"] = "TrafficGreen";
    fields["materialYellowOn"] = "TrafficYellow";
    fields["materialRedOn"] = "TrafficRed";
    fields["materialGreenWalkOn"] = "WalkGreen";
    fields["materialRedWalkOn"] = "WalkRed";
    return {{"type", "TrafficLightGroupController"}, {"fields", std::move(fields)}};
}

}  // namespace

// Junction 7, approach 2 gives "light-7-2". The index is the approach's place in the junction's
// list, so reordering that list changes the ids.
std::string TrafficLights::VolumeId(int junction, int index) {
    return "light-" + std::to_string(junction) + "-" + std::to_string(index);
}

Json TrafficLights::Make(const StreetPlan& plan, const LaneGraph& lanes,
                         const std::vector<SignalJunction>& junctions) {
    Json all = prefab::PrefabObject::Group("TrafficLights");
    const float stop = SignalJunctions::kStopLine;
    for (const SignalJunction& s : junctions) {
        const std::string id = "lights-" + std::to_string(s.junction);
        Json root =
            prefab::PrefabObject::WithId(id, prefab::PrefabObject::Group("Lights " + s.name));
        root["transform"] =
            prefab::PrefabObject::Transform(kCityNumbers, glm::vec3(s.centre.x, 0.0f, s.centre.y));
        // Refers into root, so root must stay where it is until the last child has been added.
        Json& children = root["children"];
        SignalPoles poles(children, s.centre);
        GroupLists lists;
        for (std::size_t k = 0; k < s.approaches.size(); ++k) {
            const Approach& a = s.approaches[k];
            const Lane& lane = lanes.Lanes()[static_cast<std::size_t>(a.lane)];
            const Road& road = plan.Roads()[static_cast<std::size_t>(lane.road)];
            // The middle of the right-hand half of the road: 3 m from the centre line on a 12 m
            // street, 4 m on the 16 m ring.
            const float laneOffset = road.width * 0.25f;
            const std::string part = id + "-" + std::to_string(k);
            // The mast on the far corner to the right, its head over the lane straight on.
            const glm::vec2 far = s.centre + a.dir * stop;
            const glm::vec2 base = far + a.right * (road.width * 0.5f + SignalPoles::kFromKerb);
            // The head faces against the direction of travel, towards the drivers waiting on the
            // near side.
            const LampIds lamps = poles.AddMast(part, base, far + a.right * laneOffset, -a.dir);
            // Same lane as the mast's head but before the centre, where `far` is beyond it.
            const glm::vec2 stopAt = s.centre - a.dir * stop + a.right * laneOffset;
            const int side = a.avenue ? 0 : 1;
            const std::string volume = VolumeId(s.junction, static_cast<int>(k));
            // A single junction needs no lists, walk heads or barriers. Both roads get the same
            // red time, and the street's start delay is one red time longer than the avenue's.
            if (!s.group) {
                children.push_back(
                    Placed(LightVolume(volume, kSingleRed, a.avenue ? 0.0f : kSingleRed,
                                       {lamps.red, lamps.yellow, lamps.green}),
                           stopAt, s.centre, a.dir));
                continue;
            }
            lists.red[side].push_back(lamps.red);
            lists.yellow[side].push_back(lamps.yellow);
            lists.green[side].push_back(lamps.green);
            // Its walkers cross this road, so they go with the other side.
            const WalkLampIds walk = poles.AddWalkHead(part, base, -a.right);
            // Walk heads have no yellow lamp, so the yellow lists hold the masts' lamps alone.
            lists.red[1 - side].push_back(walk.red);
            lists.green[1 - side].push_back(walk.green);
            // Road-graph cars and the bot follow the side through a lampless light of their own.
            const float half = kGroupCycle * 0.5f;
            // Red lasts half the group's cycle, and here it is the avenue that gets the start
            // delay.
            children.push_back(Placed(LightVolume(volume, half, a.avenue ? half : 0.0f, {}), stopAt,
                                      s.centre, a.dir));
            const std::string barrier =
                "barrier-" + std::to_string(s.junction) + "-" + std::to_string(k);
            Json box = prefab::PrefabObject::WithId(
                barrier, prefab::PrefabObject::Named("Stop Barrier", "TrafficBarrier"));
            // 2.5 high and centred at 1.25, so it stands on the road, reaching half a metre either
            // side of the stop line.
            box["components"] = Json::array({Box({0.0f, 1.25f, 0.0f}, {kVolumeWidth, 2.5f, 1.0f})});
            children.push_back(Placed(std::move(box), stopAt, s.centre, a.dir));
            lists.barriers[side].push_back(barrier);
        }
        // Has to follow the loop, because the lists are copied into refs here and later ids would
        // be left out.
        if (s.group) root["components"] = Json::array({GroupController(lists)});
        all["children"].push_back(std::move(root));
    }
    return all;
}

}  // namespace game::citygen
