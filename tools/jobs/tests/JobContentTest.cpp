// The rules the committed jobs keep: every truck has work, some of it made for another truck; both
// copies of a job agree; every job has its places and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "JobResources.h"
#include "game/core/TruckModelTable.h"

namespace game::jobgen {
namespace {

using test::ReadResourceJson;
using Json = nlohmann::ordered_json;

// Loads the committed scene jobs and the Jobs prefab afresh for each test. The scene list is
// indexed by mission id, and every prefab object with an id is indexed by that id, so a test can
// start from a job and follow its references through Named to the placed objects. The tests read
// resource files rather than running the generator, so they also catch edits made by hand or files
// that were not regenerated.
class JobContent : public testing::Test {
protected:
    void SetUp() override {
        scene = ReadResourceJson("Jobs/SceneMissions.json");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // scene array and a prefab object.
        ASSERT_TRUE(scene.is_array());
        // These pointers lead into scene, which must not be changed or reassigned while they are
        // in use.
        for (const Json& job : scene) sceneJobs[job.value("missionId", "")] = &job;
        const Json prefab = ReadResourceJson("World/Jobs.json");
        ASSERT_TRUE(prefab.is_object());
        CollectIds(prefab);
    }
    void CollectIds(const Json& object) {
        // Stored as a copy, since the prefab is a local of SetUp and is gone when the tests run.
        if (object.contains("id")) ids[object["id"].get<std::string>()] = object;
        for (const Json& child : object.value("children", Json::array())) CollectIds(child);
    }
    // The Jobs object a scene copy names as "jobs/<id>"; null when it names nothing there.
    Json Named(const Json& reference) const {
        const std::string path = reference.value("ref", "");
        const std::string prefix = "jobs/";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        if (path.rfind(prefix, 0) != 0) return nullptr;
        auto it = ids.find(path.substr(prefix.size()));
        return it == ids.end() ? nullptr : it->second;
    }
    Json scene;
    std::map<std::string, const Json*> sceneJobs;
    std::map<std::string, Json> ids;
};

TEST_F(JobContent, EveryTruckOffersItsOwnJobsAndAtLeastOneMadeForAnother) {
    // Gathered across all trucks, so the check that no job is left without an offer has to wait
    // until after the truck loop.
    std::set<std::string> offered;
    const auto& models = TruckModelTable::kRows;
    for (std::size_t truck = 0; truck < models.size(); ++truck) {
        const std::string name(models[truck].name);
        const Json cargo = ReadResourceJson("Jobs/Cargo" + name + ".json");
        ASSERT_TRUE(cargo.is_array()) << name;
        EXPECT_GE(cargo.size(), 3u) << name;
        int foreign = 0;
        for (const Json& copy : cargo) {
            const std::string id = copy.value("missionId", "");
            offered.insert(id);
            ASSERT_TRUE(sceneJobs.count(id))
                << name << " offers " << id << ", unknown to the scene";
            const Json& own = *sceneJobs[id];
            // The workshop shows the reward the scene pays.
            EXPECT_EQ(copy["reward"], own["reward"]) << name << " " << id;
            EXPECT_EQ(copy["compatibleTruckType"], own["compatibleTruckType"]) << name << " " << id;
            // A model's position in kRows is the same number the jobs store as their truck type.
            const bool mine = own["compatibleTruckType"] == static_cast<int>(truck);
            foreign += mine ? 0 : 1;
            // A missing penalty reads as -1, which fails both branches instead of passing as zero.
            const double penalty = copy.value("wrongTruckPenalty", -1.0);
            if (mine) {
                EXPECT_EQ(penalty, 0.0) << name << " " << id;
            } else {
                // The range holds what TruckFleet::Penalty gives for two different models: 0.25
                // for neighbours, 0.3 for two apart and at most 0.35.
                EXPECT_GE(penalty, 0.2) << name << " " << id;
                EXPECT_LE(penalty, 0.35) << name << " " << id;
            }
        }
        EXPECT_GE(foreign, 1) << name << " offers no job made for another truck";
        // The loop above checks what the list offers. This one goes the other way and finds a job
        // made for this truck that its list leaves out.
        for (const auto& [id, job] : sceneJobs) {
            if ((*job)["compatibleTruckType"] == static_cast<int>(truck)) {
                EXPECT_TRUE(std::any_of(cargo.begin(), cargo.end(),
                                        [&id = id](const Json& c) { return c["missionId"] == id; }))
                    << name << " does not offer its own " << id;
            }
        }
    }
    for (const auto& [id, job] : sceneJobs)
        EXPECT_TRUE(offered.count(id)) << id << " is offered by no truck";
}

// Each trailer is hauled on some job, behind a truck of the body it suits, and the prefab it names
// is there to place.
TEST_F(JobContent, EachTrailerIsHauledByATruckItSuits) {
    // Repeats the pairs of the table in JobTrailers.cpp on purpose of comparison, so a new trailer
    // needs an entry in both places.
    const std::map<std::string, TruckBody> suits = {{"BoxTrailer", TruckBody::Box},
                                                    {"TankTrailer", TruckBody::Tanker},
                                                    {"FlatbedTrailer", TruckBody::Flatbed}};
    std::set<std::string> hauled;
    for (const auto& [id, job] : sceneJobs) {
        if (!job->contains("trailer")) continue;
        const std::string trailer = (*job)["trailer"].get<std::string>();
        ASSERT_TRUE(suits.count(trailer)) << id << " hauls " << trailer;
        const auto truck = (*job)["compatibleTruckType"].get<std::size_t>();
        // Has to be fatal, because the number indexes the model table on the next line.
        ASSERT_LT(truck, TruckModelTable::kRows.size()) << id;
        EXPECT_EQ(TruckModelTable::kRows[truck].body, suits.at(trailer)) << id << " " << trailer;
        EXPECT_TRUE(ReadResourceJson("Trailers/" + trailer + ".json").is_object())
            << id << ": no prefab Trailers/" << trailer;
        hauled.insert(trailer);
    }
    // Each hauled name was found in suits above, so equal sizes mean that every trailer there is
    // used at least once.
    EXPECT_EQ(hauled.size(), suits.size());
}

// Pins one known case of the penalty rule: a quarter is the share for models one apart, 20 + 5 * 1
// hundredths. Exact comparison works because 0.25 has an exact binary form.
TEST_F(JobContent, PelkanWithholdsAQuarterOfTheBrunexsFirstJob) {
    const Json cargo = ReadResourceJson("Jobs/CargoPelkan.json");
    const auto it = std::find_if(cargo.begin(), cargo.end(),
                                 [](const Json& c) { return c["missionId"] == "JOB_BRUNEX_1"; });
    ASSERT_NE(it, cargo.end());
    EXPECT_EQ((*it)["wrongTruckPenalty"], 0.25);
}

TEST_F(JobContent, EveryJobHasASpawnPointAndBothCheckpointsInTheJobsPrefab) {
    ASSERT_GE(sceneJobs.size(), 10u);
    for (const auto& [id, job] : sceneJobs) {
        const Json spawn = Named((*job)["spawnPoint"]);
        EXPECT_TRUE(spawn.is_object() && spawn.contains("transform")) << id << " spawn point";

        // A job is a chain: its start activates the pick-up, and the first checkpoint switches
        // that off and activates the delivery, which the last checkpoint switches off. The
        // equalities below compare whole lists, so an object added to one step must be added to
        // its counterpart too.
        const Json pickUp = Named((*job)["onMissionStart"]["listOfObjectsToActivate"][0]);
        const Json delivery = Named((*job)["onFirstCheckPoint"]["listOfObjectsToActivate"][0]);
        EXPECT_EQ((*job)["onFirstCheckPoint"]["listOfObjectsToDeactivate"],
                  (*job)["onMissionStart"]["listOfObjectsToActivate"])
            << id;
        EXPECT_EQ((*job)["onLastCheckPoint"]["listOfObjectsToDeactivate"],
                  (*job)["onFirstCheckPoint"]["listOfObjectsToActivate"])
            << id;
        // The paired number is the expected checkPointType: 0 for the pick-up, 1 for the delivery.
        for (const auto& [checkpoint, type] : {std::pair{pickUp, 0}, std::pair{delivery, 1}}) {
            ASSERT_TRUE(checkpoint.is_object()) << id;
            EXPECT_EQ(checkpoint.value("tag", ""), "CheckPoint") << id;
            // The default is true, so a checkpoint that leaves the field out fails. It must be
            // written as inactive, or it would be present before its job activates it.
            EXPECT_EQ(checkpoint.value("active", true), false) << id;
            std::set<std::string> types;
            for (const Json& c : checkpoint["components"]) {
                types.insert(c["type"].get<std::string>());
                if (c["type"] == "BoxCollider") {
                    EXPECT_EQ(c["fields"]["isTrigger"], true) << id;
                }
                if (c["type"] == "CheckPointController") {
                    EXPECT_EQ(c["fields"]["checkPointType"], type) << id;
                }
            }
            // Needed because the checks in the loop run only for components that exist; without
            // this, a checkpoint lacking either one would pass.
            EXPECT_TRUE(types.count("BoxCollider") && types.count("CheckPointController")) << id;
        }
    }
}

// A new player's first press of the throttle must follow the route: the truck stands on a lane
// facing along it, a short drive by road before its pick-up.
TEST_F(JobContent, EveryTruckStartsOnALaneFacingItsPickUpCloseByRoad) {
    const Json city = ReadResourceJson("World/City.json");
    std::string error;
    // The same city is read twice: here as the generator reads it, for road distances, and below
    // directly from the JSON, for lane positions and directions.
    const std::optional<RoadRoutes> roads =
        RoadRoutes::FromCity(test::ReadResource("World/City.json"), error);
    ASSERT_TRUE(roads) << error;
    std::map<std::string, std::pair<glm::vec3, std::string>> waypoints;  // position, next
    // Held in a std::function because the lambda calls itself for the children.
    std::function<void(const Json&)> collect = [&](const Json& object) {
        if (object.value("name", "") == "RouteCalculator") {
            for (const Json& w : object["children"]) {
                const Json& p = w["transform"]["position"];
                const Json& fields = w["components"][0]["fields"];
                waypoints[w["id"]] = {
                    {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()},
                    fields.contains("next") ? fields["next"].value("ref", "") : ""};
            }
        }
        for (const Json& child : object.value("children", Json::array())) collect(child);
    };
    collect(city);
    ASSERT_FALSE(waypoints.empty());
    // Finds the waypoint closest in a straight line, as the placed objects are matched to the road
    // by position and not by name. An empty nearest stands for no candidate yet, so the first
    // waypoint is taken unconditionally.
    const auto at = [&](const Json& object) {
        const Json& p = object["transform"]["position"];
        const glm::vec3 position{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
        std::string nearest;
        for (const auto& [id, w] : waypoints) {
            if (nearest.empty() || glm::distance(w.first, position) <
                                       glm::distance(waypoints[nearest].first, position)) {
                nearest = id;
            }
        }
        return nearest;
    };
    for (const auto& [id, job] : sceneJobs) {
        const Json spawn = Named((*job)["spawnPoint"]);
        const Json pickUp = Named((*job)["onMissionStart"]["listOfObjectsToActivate"][0]);
        ASSERT_TRUE(spawn.is_object() && pickUp.is_object()) << id;
        const std::string start = at(spawn);
        const auto& [position, next] = waypoints[start];
        // Covers both a lane without a next link and a link to an unknown waypoint. It must come
        // before the lookup below, where operator[] would add a missing name at the origin.
        ASSERT_TRUE(waypoints.count(next)) << id << " starts at the end of a lane";
        const glm::vec3 ahead = waypoints[next].first - position;
        const float yaw = glm::radians(spawn["transform"]["euler"][1].get<float>());
        // Yaw 0 faces +z and 90 faces +x, the convention of RoadRoutes::ApproachTo. A dot product
        // of unit vectors above 0.99 allows about 8 degrees between them, and the lane's slope
        // counts towards that.
        EXPECT_GT(glm::dot(glm::normalize(ahead), glm::vec3(std::sin(yaw), 0, std::cos(yaw))),
                  0.99f)
            << id << " does not face along its lane";
        const std::optional<double> metres = roads->Metres(start, at(pickUp));
        ASSERT_TRUE(metres) << id;
        // Leaves 150 metres above JobPlan::kApproachMetres, since the walk back ends on a waypoint
        // and passes over junctions, so it can overshoot 300.
        EXPECT_LE(*metres, 450.0) << id;
    }
}

TEST_F(JobContent, EveryJobAndTheStopSignAreWordedInBothLanguages) {
    for (const char* language : {"English", "Portuguese"}) {
        const Json file = ReadResourceJson(std::string("Localization/") + language + ".json");
        std::map<std::string, std::string> texts;
        for (const Json& entry : file.value("list", Json::array())) {
            texts[entry.value("key", "")] = entry.value("text", "");
        }
        for (const auto& [id, job] : sceneJobs) {
            ASSERT_TRUE(texts.count(id)) << language << " has no text for " << id;
            const std::string& text = texts[id];
            const std::size_t reward = text.find("#REWARD#");
            EXPECT_NE(reward, std::string::npos) << language << " " << id;
            // Looks for a second marker just after the first. If there was none, npos + 1 wraps to
            // 0 and the whole text is searched again without a match, so only the check above
            // fails.
            EXPECT_EQ(text.find("#REWARD#", reward + 1), std::string::npos)
                << language << " " << id << " pays twice: " << text;
            // A player reads street names, never the GPS ids of the places.
            EXPECT_FALSE(std::regex_search(text, std::regex(R"(\b[wW][0-9]+\b)")))
                << language << " " << id << ": " << text;
        }
        // operator[] gives an empty text for an absent key, so a missing entry fails like a blank
        // one. JobTexts writes only texts keyed by job id, so this entry has to be kept in the
        // language files themselves.
        EXPECT_FALSE(texts["STOP_HERE"].empty()) << language;
    }
}

}  // namespace
}  // namespace game::jobgen
