// Scene and prefab files: a good file loads; each kind of fault gives one message naming
// file, object path and field, and the scene that was running goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace platform::test {

// Its codec reads with at(), which throws on a missing member, as a careless codec might.
struct Gauge {
    int x = 0;
};

}  // namespace platform::test

// A specialization has to be declared in a namespace that encloses the template, so the test
// namespace closes before it and reopens after. It must also come before Beacon's registration,
// whose "gauge" field is the first use of this codec.
template <>
struct platform::FieldCodec<platform::test::Gauge> {
    static Json ToJson(const test::Gauge& g) { return Json{{"x", g.x}}; }
    // Reports failure only by exception: at() throws when "x" is missing and get<int>() throws
    // when it is no number, so false is never returned. The ThrowingCodec case feeds it {} and
    // expects the loader to turn the exception into an ordinary message that still names
    // Beacon.gauge.
    static bool FromJson(test::Gauge& out, const Json& j, FieldContext&) {
        out.x = j.at("x").get<int>();
        return true;
    }
};

namespace platform::test {

// One field for each kind of value the fault cases damage: a number, an enum, a value with its own
// codec, a single reference and a list of references.
struct Beacon : Behaviour {
    enum class Mode { Idle, Busy };
    float speed = 0;
    Mode mode = Mode::Idle;
    Gauge gauge;
    Ref<Beacon> target;
    std::vector<Ref<Beacon>> targets;
    // Not registered as a field, so no file can set it and it counts calls of Update alone.
    int updates = 0;
    void Update() override { ++updates; }
};

// The names given here are the keys a file must use under "fields", and the ones messages repeat
// after the type, as in "Beacon.speed".
LONGHAUL_REGISTER_TYPE(Beacon) {
    type.Base<Behaviour>()
        .Field("speed", &Beacon::speed)
        .Field("mode", &Beacon::mode)
        .Field("gauge", &Beacon::gauge)
        .Field("target", &Beacon::target)
        .Field("targets", &Beacon::targets);
}

namespace {

namespace fs = std::filesystem;

// Gives each test its own small content folder on disk and a Runtime reading from it. Tests add or
// overwrite files through Write before they load them.
class SceneFileTest : public ::testing::Test {
protected:
    // The files are written before the Runtime is built on their folder. The process id keeps test
    // processes that run side by side apart, but tests within one process reuse the same path, so
    // the cache is cleared lest a prefab from an earlier test be served.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("longhaul-scenes-" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "resources" / "Props");
        // A refers to id "b", which appears only later in the file, so references can be resolved
        // only once the ids of the whole scene are known. B and its Beacon give no transform or
        // fields and must get defaults.
        Write("scenes/Good.json", R"({"objects":[
            {"id":"a","name":"A","tag":"Truck","layer":"Minimap","transform":{"position":[1,2,3]},
             "components":[{"type":"Beacon","fields":{"speed":4.5,"target":{"ref":"b"}}}],
             "children":[{"id":"b","name":"B","components":[{"type":"Beacon"}]}]},
            {"prefab":"Props/Cone","name":"Cone1","transform":{"position":[5,0,0]}}]})");
        // Maps the layer names used in scenes to numbers: "Minimap" on A has to come out as 8.
        Write("layers.json", R"({"layers": {"Default": 0, "Minimap": 8}})");
        // The prefab refers to its own id "root". The scene never declares that id, so the
        // reference can resolve only within the instance.
        Write("resources/Props/Cone.json", R"({"id":"root","name":"Cone",
            "components":[{"type":"Beacon","fields":{"target":{"ref":"root"}}}]})");
        Resources::ClearCache();
        runtime = std::make_unique<Runtime>(RuntimeOptions{dir});
    }
    // The Runtime goes first, while its content folder still exists; the cache is emptied next, so
    // nothing loaded from this folder outlives it.
    void TearDown() override {
        runtime.reset();
        Resources::ClearCache();
        fs::remove_all(dir);
    }
    // Replaces the file if it exists; the folder must be there already. The stream is a temporary,
    // closed at the end of the statement, so the text is on disk before a load that follows.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
    }
    fs::path dir;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(SceneFileTest, GoodSceneBuildsObjectsFieldsReferencesAndPrefabs) {
    ASSERT_TRUE(runtime->LoadSceneNow("Good"));
    EXPECT_EQ(runtime->ActiveSceneName(), "Good");
    SceneObject* a = runtime->FindByPath("/A");
    SceneObject* b = runtime->FindByPath("/A/B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->tag, "Truck");
    EXPECT_EQ(a->layer, 8);
    // B has no transform of its own, so its position must equal that of its parent A, (1, 2, 3).
    EXPECT_EQ(b->transform.Position(), Vec3(1, 2, 3));
    Beacon* beacon = a->GetComponent<Beacon>();
    EXPECT_FLOAT_EQ(beacon->speed, 4.5f);
    EXPECT_EQ(beacon->target.Get(), b->GetComponent<Beacon>());
    SceneObject* cone = runtime->FindByPath("/Cone1");
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->GetComponent<Beacon>()->target.Get(), cone->GetComponent<Beacon>())
        << "a prefab's ids resolve inside the prefab";
    // The prefab file gives no position; the 5 comes from the scene's entry for this instance.
    EXPECT_EQ(cone->transform.Position().x, 5.0f);
}

// Runs every case against one Runtime with "Good" active: each load must fail, log exactly one
// error holding all the expected fragments, and leave "Good" in place. Add a fault by adding a
// row; the loop writes its file.
TEST_F(SceneFileTest, EachFaultNamesFileObjectAndFieldAndKeepsTheRunningScene) {
    struct Case {
        // Serves as scene name and file name both, so it must be unique and valid as a file name.
        const char* name;
        // Null selects the very deep text built below, which is too long to write out here.
        const char* text;
        // Each fragment must occur somewhere in the message; their order isn't checked.
        std::vector<std::string> inMessage;
    };
    // The large numbers sit just past different limits. 1e999 overflows a double, so the JSON
    // reader itself refuses it; 1e300 and -1e39 fit a double but not a float, so only the field
    // can refuse them. 4294967304 is 2^32 + 8: cut to 32 bits it would become 8, the valid Minimap
    // layer, and the fault would pass unseen.
    const std::vector<Case> cases = {
        {"Syntax", R"({"objects":[{"name":"A",}]})", {"Syntax.json", "syntax error"}},
        {"UnknownType",
         R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Warp"}]}]}]})",
         {"UnknownType.json", "/A/B", "unknown component type 'Warp'"}},
        {"UnknownField",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"sped":1}}]}]})",
         {"UnknownField.json", "/A", "Beacon.sped", "unknown field"}},
        {"Dangling",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"target":{"ref":"zz"}}}]}]})",
         {"Dangling.json", "/A", "Beacon.target", "dangling reference to id 'zz'"}},
        {"WrongValue",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"speed":"fast"}}]}]})",
         {"/A", "Beacon.speed", "expected a number"}},
        {"UnknownKey",
         R"({"objects":[{"name":"A","colour":"red"}]})",
         {"/A", "unknown key 'colour'"}},
        {"WithoutUnknownType",
         R"({"objects":[{"prefab":"Props/Cone","name":"C","without":["Warp"]}]})",
         {"WithoutUnknownType.json", "/C", "\"without\": unknown component type \"Warp\""}},
        {"WithoutNotAList",
         R"({"objects":[{"prefab":"Props/Cone","name":"C","without":"Beacon"}]})",
         {"/C", "\"without\" must be an array"}},
        {"MissingPrefab",
         R"({"objects":[{"prefab":"Props/Nothing","name":"P"}]})",
         {"/P", "no prefab named"}},
        {"NotAnObject", R"([1,2,3])", {"NotAnObject.json"}},
        {"BadLayer", R"({"objects":[{"name":"A","layer":"Nowhere"}]})", {"/A", "layer"}},
        {"DanglingPath",
         R"({"objects":[{"prefab":"Props/Cone","id":"c"},
            {"name":"A","components":[{"type":"Beacon","fields":{"target":{"ref":"c/zz"}}}]}]})",
         {"/A", "Beacon.target", "dangling reference to id 'c/zz'"}},
        {"MissingInclude",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon",
            "fields":{"targets":{"include":"Props/Nothing"}}}]}]})",
         {"/A", "Beacon.targets", "include", "Props/Nothing"}},
        {"IncludeLoop",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon",
            "fields":{"targets":{"include":"Props/Loop"}}}]}]})",
         {"/A", "Beacon.targets", "nested too deeply"}},
        // Values of the wrong type or out of range anywhere, and JSON that nlohmann refuses
        // with an exception other than a syntax error.
        {"NameNumber",
         R"({"objects":[{"name":1}]})",
         {"NameNumber.json", "objects[0]", "\"name\" must be a string"}},
        {"NameNull",
         R"({"objects":[{"name":"A","children":[{"name":null}]}]})",
         {"/A/children[0]", "\"name\""}},
        {"PrefabNameNumber", R"({"objects":[{"prefab":"Props/Cone","name":[1]}]})", {"\"name\""}},
        {"HugeNumber",
         R"({"objects":[{"name":"A","transform":{"position":[0,1e999,0]}}]})",
         {"HugeNumber.json", "objects[0].transform.position[1]", "1e999"}},
        {"HugeInEnvironment",
         R"({"environment":{"fogDensity":-1e999}})",
         {"HugeInEnvironment.json", "environment.fogDensity", "1e999"}},
        {"HugeInPrefab",
         R"({"objects":[{"prefab":"Props/Huge","name":"P"}]})",
         {"/P", "Props/Huge", "1e999"}},
        {"HugeInInclude",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon",
            "fields":{"targets":{"include":"Props/Huge"}}}]}]})",
         {"/A", "Beacon.targets", "Props/Huge", "1e999"}},
        {"FloatOutOfRange",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"speed":1e300}}]}]})",
         {"/A", "Beacon.speed", "out of range"}},
        {"VectorOutOfRange",
         R"({"objects":[{"name":"A","transform":{"euler":[0,-1e39,0]}}]})",
         {"/A", "transform.euler", "out of range"}},
        {"EnumOutOfRange",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"mode":9223372036854775807}}]}]})",
         {"/A", "Beacon.mode", "out of range"}},
        {"LayerOutOfRange", R"({"objects":[{"name":"A","layer":4294967304}]})", {"/A", "layer"}},
        {"ThrowingCodec",
         R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"gauge":{}}}]}]})",
         {"/A", "Beacon.gauge", "'x' not found"}},
        {"ArrayForObject",
         R"({"objects":[{"name":"A","transform":{"position":{"x":1}}}]})",
         {"/A", "transform.position", "expected an array"}},
        {"ObjectForArray",
         R"({"objects":[{"name":"A","components":{"type":"Beacon"}}]})",
         {"/A", "\"components\" must be an array"}},
        {"ArrayForEntry",
         R"({"objects":[{"name":"A","children":[[{"name":"B"}]]}]})",
         {"/A/children[0]", "must be a JSON object"}},
        {"TooDeep", nullptr, {"TooDeep.json", "nested deeper"}},
    };
    // Loop includes itself, so expanding it can end only at a nesting limit. Huge is used both as
    // a prefab and as an include, since either way the message must name the prefab and also the
    // place that asked for it.
    Write("resources/Props/Loop.json", R"([{"include":"Props/Loop"}])");
    Write("resources/Props/Huge.json", R"({"name":"Huge","transform":{"scale":[1,1,1e999]}})");
    // Deep enough to overflow the stack of any code that walks the value recursively.
    const std::string deep =
        R"({"objects":[{"name":"A","components":[{"type":"Beacon","fields":{"speed":)" +
        std::string(200000, '[') + std::string(200000, ']') + "}}]}]}";
    ASSERT_TRUE(runtime->LoadSceneNow("Good"));
    // A raw pointer, valid only as long as no failed load destroys the running scene, which is
    // what the loop and the final tick check.
    Beacon* running = runtime->FindByPath("/A")->GetComponent<Beacon>();
    for (const Case& c : cases) {
        Write(std::string("scenes/") + c.name + ".json", c.text ? c.text : deep);
        // Without this the count below would include errors left by earlier cases.
        Log::Clear();
        EXPECT_FALSE(runtime->LoadSceneNow(c.name)) << c.name;
        std::vector<LogLine> errors;
        // Only errors are counted, so a load may log lines of other levels without failing the
        // case.
        for (const LogLine& l : Log::Lines()) {
            if (l.level == LogLevel::Error) errors.push_back(l);
        }
        // Asserted, not just expected, because errors[0] is read next and would not exist if the
        // list were empty.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        for (const std::string& part : c.inMessage) {
            EXPECT_NE(errors[0].text.find(part), std::string::npos)
                << c.name << ": " << errors[0].text;
        }
        EXPECT_EQ(runtime->ActiveSceneName(), "Good") << c.name;
    }
    // No tick runs during the loop, so one tick now must add exactly one Update. A scene that was
    // stopped or half replaced would add none.
    int before = running->updates;
    runtime->Tick(1.0 / 60);
    EXPECT_EQ(running->updates, before + 1) << "the scene that was running goes on";
}

// Two rules about where an id is looked up: a path steps through instance ids into prefabs, and
// references in an included file are resolved in the scene that includes it.
TEST_F(SceneFileTest, IdPathsReachIntoPrefabInstancesAndIncludesResolveWhereIncluded) {
    // Cone nested in Pair nested in the scene: "pair/left/root" goes two instances deep.
    Write("resources/Props/Pair.json", R"({"name":"Pair","children":[
        {"prefab":"Props/Cone","id":"left","name":"Left"},
        {"prefab":"Props/Cone","id":"right","name":"Right"}]})");
    // A bare array that becomes the whole value of the "targets" field, in this order. Neither id
    // exists in this file; both belong to the scene.
    Write("resources/Props/Targets.json", R"([{"ref":"pair/right/root"},{"ref":"own"}])");
    // Paths are made of ids, not names. "pair/left/root" goes from the instance with id "pair"
    // (named P) to the one with id "left" (named Left) and ends at Cone's own "root", so the
    // object found is /P/Left.
    Write("scenes/Paths.json", R"({"objects":[
        {"prefab":"Props/Pair","id":"pair","name":"P"},
        {"id":"own","name":"Own","components":[{"type":"Beacon"}]},
        {"name":"A","components":[{"type":"Beacon","fields":{
            "target":{"ref":"pair/left/root"},"targets":{"include":"Props/Targets"}}}]}]})");
    ASSERT_TRUE(runtime->LoadSceneNow("Paths"));
    const Beacon* a = runtime->FindByPath("/A")->GetComponent<Beacon>();
    EXPECT_EQ(a->target.Get(), runtime->FindByPath("/P/Left")->GetComponent<Beacon>());
    ASSERT_EQ(a->targets.size(), 2u);
    EXPECT_EQ(a->targets[0].Get(), runtime->FindByPath("/P/Right")->GetComponent<Beacon>());
    EXPECT_EQ(a->targets[1].Get(), runtime->FindByPath("/Own")->GetComponent<Beacon>());
}

// Stands beside Beacon in the prefab and is never listed in "without", to show that only the
// listed types are dropped.
struct Badge : Behaviour {};
LONGHAUL_REGISTER_TYPE(Badge) { type.Base<Behaviour>(); }

// "without" on one instance has to reach the prefab's root, its plain child and the Cone prefab
// nested in it, while other instances stay whole.
TEST_F(SceneFileTest, InstanceWithoutLeavesThoseTypesOutOfEveryObjectItBuilds) {
    // The left-out Beacon's reference would dangle if its fields were still applied.
    Write("resources/Props/Post.json", R"({"name":"Post","components":[
        {"type":"Beacon","fields":{"target":{"ref":"nowhere"}}},{"type":"Badge"}],
        "children":[{"name":"Cap","components":[{"type":"Beacon"},{"type":"Badge"}]},
                    {"prefab":"Props/Cone","name":"Cone"}]})");
    Write("scenes/Without.json", R"({"objects":[
        {"prefab":"Props/Post","name":"Shown","without":["Beacon"]},
        {"prefab":"Props/Cone","name":"Live"}]})");
    // Success here is already part of the check: had the left-out Beacon's fields been read, the
    // id "nowhere" would have failed the load.
    ASSERT_TRUE(runtime->LoadSceneNow("Without"));
    for (const char* path : {"/Shown", "/Shown/Cap", "/Shown/Cone"}) {
        SceneObject* object = runtime->FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_EQ(object->GetComponent<Beacon>(), nullptr) << path;
    }
    EXPECT_NE(runtime->FindByPath("/Shown")->GetComponent<Badge>(), nullptr);
    EXPECT_NE(runtime->FindByPath("/Shown/Cap")->GetComponent<Badge>(), nullptr);
    // Live uses the same Cone prefab that lost its Beacon inside Shown, so leaving a type out must
    // not alter the prefab itself.
    EXPECT_NE(runtime->FindByPath("/Live")->GetComponent<Beacon>(), nullptr)
        << "another instance of the same prefab keeps everything";
}

TEST_F(SceneFileTest, BackgroundLoadHoldsTheSwitchUntilAllowed) {
    ASSERT_TRUE(runtime->LoadSceneNow("Good"));
    auto op = runtime->LoadSceneAsync("Good");
    // Set before the first tick, so the load cannot switch scenes before the test holds it back.
    op->allowSceneActivation = false;
    float last = op->progress;
    for (int i = 0; i < 10; ++i) {
        runtime->Tick(1.0 / 60);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    // 0.9 is where progress waits while activation is held; the last tenth comes with the switch.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    // Old and new scene are both "Good" and both have an /A, so neither name nor path can tell
    // them apart. The Ref turns false once the old object is gone, whereas a raw pointer could
    // match a new object at the same address.
    Ref<SceneObject> oldA = runtime->FindByPath("/A");
    op->allowSceneActivation = true;
    runtime->Tick(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_FALSE(oldA) << "the old scene was replaced";
    EXPECT_NE(runtime->FindByPath("/A"), nullptr);
}

// Three kinds of damage take turns over 300 rounds, 100 each. Either outcome of a load is
// accepted, but a refused file must leave "Good" active.
TEST_F(SceneFileTest, DamagedFilesNeverCrashAndNeverReplaceTheRunningScene) {
    ASSERT_TRUE(runtime->LoadSceneNow("Good"));
    std::ifstream in(dir / "scenes" / "Good.json");
    const std::string good{std::istreambuf_iterator<char>(in), {}};
    // The fixed seed makes the generator yield the same sequence in every run, so a failing round
    // can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = good;
        switch (round % 3) {
            // The new length runs from 0 to size - 1, so at least one byte is lost and an empty
            // file is possible.
            case 0: damaged.resize(random() % good.size()); break;
            case 1:
                for (int i = 0; i < 4; ++i)
                    damaged[random() % damaged.size()] = static_cast<char>(random());
                break;
            case 2:
                // Inserts 1 to 8 copies of a single random byte, which may not be valid UTF-8.
                damaged.insert(random() % damaged.size(),
                               std::string(1 + random() % 8, static_cast<char>(random())));
        }
        Write("scenes/Damaged.json", damaged);
        if (!runtime->LoadSceneNow("Damaged")) {
            EXPECT_EQ(runtime->ActiveSceneName(), "Good") << "round " << round;
        } else {
            // Some damage still leaves a loadable file, for instance a changed letter in a name.
            // "Good" is then loaded again, or the next round's check of the active scene would
            // mean nothing.
            ASSERT_TRUE(runtime->LoadSceneNow("Good"));
        }
    }
}

TEST_F(SceneFileTest, InstantiatedPrefabIsLiveAndPlaced) {
    runtime->NewScene("Empty");
    SceneObject* cone = runtime->Instantiate("Props/Cone", Vec3(0, 0, 9), QuatIdentity());
    ASSERT_NE(cone, nullptr);
    runtime->Tick(1.0 / 60);
    EXPECT_EQ(cone->GetComponent<Beacon>()->updates, 1);
    EXPECT_EQ(runtime->Instantiate("Props/Nothing"), nullptr);
    // This file does exist, one folder above resources, so a missing file cannot explain the null
    // result.
    EXPECT_EQ(runtime->Instantiate("../scenes/Good"), nullptr);
}

}  // namespace
}  // namespace platform::test
