// The automation console against a small live scene: references, commands, exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/console/Console.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Device.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/settings/MemorySettingsStore.h"

namespace platform::test {

// Runs console scripts and single references against a small live scene and checks values,
// messages and exit status. The record and component types here exist to be registered for
// reflection, and those registrations give references their field and operation names. The fixture
// builds a scene with two dashes that point at each other, and its console moves time on by
// running frames of a headless backend. Tests either ask the console's reference reader directly
// or pass a whole script through Run and then look at the scene. Statics such as the speed limit
// outlive a test, so the fixture sets them again each time.
struct Gauge {
    float needle = 0;
    std::vector<int> marks;

    int Count() const { return static_cast<int>(marks.size()); }
};

// A record kept in a static optional, as the player profile is.
struct Ledger {
    std::vector<int> owned;

    bool Owns(int item) const { return std::find(owned.begin(), owned.end(), item) != owned.end(); }
    void Add(int item) { owned.push_back(item); }
    // Empty until a test fills it. While it is empty, a call such as Ledger.current.Add(3) is
    // refused, because there is no record to run it on.
    static std::optional<Ledger> current;
};
std::optional<Ledger> Ledger::current;

struct Lamp : Behaviour {
    int id = 0;
};

struct Dash : Behaviour {
    int gear = 0;
    Gauge gauge;
    Ref<Dash> partner;
    std::vector<Ref<SceneObject>> lamps;
    static inline float limit = 60;
    static inline Ref<Dash> main;
    int seconds = 0;

    // Every Dash that wakes takes main over, which is why SetUp assigns it again once both dashes
    // exist.
    void Awake() override { main = this; }
    // The first count comes after one second of game time and the next ones a second apart, so
    // seconds reads 2 when game time reaches 2.
    void OnEnable() override { InvokeRepeating("Count", 1.0f, 1.0f); }
    void Count() { ++seconds; }
    void Update() override {
        // Zero means never quit: the first test stops the decrement there, so the counter can't go
        // negative. Set to 10, it asks to quit in the tenth Update.
        if (quitAfterFrames > 0 && --quitAfterFrames == 0) Device::Quit();
    }
    int quitAfterFrames = 0;
    int Twice(int x) { return 2 * x; }
    static std::string Label(std::string key) { return "#" + key + "#"; }
};

// The strings are the names a reference uses, so renaming one breaks the scripts below even when
// the C++ member keeps its name.
LONGHAUL_REGISTER_RECORD(Gauge) {
    type.Field("needle", &Gauge::needle)
        .Field("marks", &Gauge::marks)
        .Operation("Count", &Gauge::Count);
}
LONGHAUL_REGISTER_RECORD(Ledger) {
    type.Field("owned", &Ledger::owned)
        .Static("current", &Ledger::current)
        .Operation("Owns", &Ledger::Owns)
        .Operation("Add", &Ledger::Add);
}
LONGHAUL_REGISTER_TYPE(Lamp) { type.Base<Behaviour>().Field("id", &Lamp::id); }
// Twice is registered three times under one name, and the call's arguments pick among them: one
// number, two numbers or a string. The lambdas take the Dash as their first parameter, and the
// unary plus turns them into plain function pointers. Label is static, so it is called on the type
// name without an object.
LONGHAUL_REGISTER_TYPE(Dash) {
    type.Base<Behaviour>()
        .Field("gear", &Dash::gear)
        .Field("gauge", &Dash::gauge)
        .Field("partner", &Dash::partner)
        .Field("lamps", &Dash::lamps)
        .Field("seconds", &Dash::seconds)
        .Static("limit", &Dash::limit)
        .Static("main", &Dash::main)
        .Operation("Count", &Dash::Count)
        .Operation("Twice", &Dash::Twice)
        .Operation(
            "Twice", +[](Dash& d, int x, int plus) { return d.Twice(x) + plus; })
        .Operation(
            "Twice", +[](Dash&, std::string text) { return text + text; })
        .StaticOperation("Label", &Dash::Label);
}

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The limit and the time scale are static and would carry over: one test below leaves them
        // at 80 and 1.2.
        Dash::limit = 60;
        Time::SetTimeScale(1.0f);
        runtime.SetSettings(&store);
        runtime.NewScene("Cab");
        SceneObject& hud = runtime.CreateObject("Hud");
        dash = &hud.CreateChild("Dash").AddComponent<Dash>();
        other = &runtime.CreateObject("Other").AddComponent<Dash>();
        // Waking the second Dash may have moved main, so it is pointed back at the one under Hud
        // before any reference reads Dash.main.
        Dash::main = dash;
        dash->partner = other;
        // A list of object references: index 0 is Hud and index 1 is the owner of the other dash,
        // so lamps[1].name reads "Other".
        dash->lamps = {&hud, &other->Owner()};
        dash->gauge.marks = {10, 20, 30};
    }
    // Returns the script's exit status: 0 when it went through, 1 when an expectation or a wait
    // failed, 2 when a line could not be carried out. The output is emptied first, so out holds
    // only the latest script's text, and the name t.txt shows up in messages as in "t.txt:2:".
    int Run(const std::string& script) {
        std::istringstream in(script);
        out.str("");
        return console.RunScript(in, "t.txt", out);
    }

    // Declared before the runtime, which holds its address from SetUp on. Members are destroyed in
    // reverse order, so the store outlives the runtime; the backend and the console likewise come
    // after the runtime they are built on.
    MemorySettingsStore store;
    Runtime runtime;
    HeadlessBackend backend{runtime};
    // The callback is how a waiting command lets time pass: one call runs one frame of the
    // headless backend.
    Console console{runtime, ConsoleHost{[this] { backend.RunFrame(); }}};
    Dash* dash = nullptr;
    Dash* other = nullptr;
    std::ostringstream out;
};

struct RefCase {
    std::string ref;
    Json expected;
};
struct BadRefCase {
    std::string ref;
    // A part of the message is enough, so the cases need not repeat its whole wording.
    std::string inError;
};

void ExpectReads(ReferencePath& refs, const std::vector<RefCase>& cases) {
    for (const RefCase& c : cases) {
        Json v;
        std::string error;
        // A failed ASSERT leaves only this helper, skipping its remaining cases; the test that
        // called it goes on.
        ASSERT_TRUE(refs.Get(c.ref, v, error)) << c.ref << ": " << error;
        EXPECT_EQ(v, c.expected) << c.ref;
    }
}

void ExpectRefused(ReferencePath& refs, const std::vector<BadRefCase>& cases) {
    for (const BadRefCase& c : cases) {
        Json v;
        std::string error;
        EXPECT_FALSE(refs.Get(c.ref, v, error)) << c.ref;
        EXPECT_NE(error.find(c.inError), std::string::npos) << c.ref << ": " << error;
    }
}

TEST_F(ConsoleTest, ReferencesReadObjectsComponentsFieldsStaticsAndOperations) {
    struct Case {
        std::string ref;
        Json expected;
    };
    // An expected nullptr means the read succeeds and gives null, which is not the same as being
    // refused. A missing object and a missing member inside the gauge record both read null, while
    // an unknown field directly on the Dash component is an error in the list further down.
    const std::vector<Case> cases = {
        {"/Hud/Dash#Dash.gear", 0},
        {"/Hud/Dash#Dash.gauge.marks[1]", 20},
        {"/Hud/Dash#Dash.partner.gear", 0},
        {"/Hud/Dash#Dash.partner", "/Other#Dash"},
        {"/Hud/Dash#Dash.lamps[1].name", "Other"},
        {"@Dash#Dash.Twice(21)", 42},
        {"#Dash.gauge.needle", 0.0},
        {"Dash.limit", 60.0},
        {"Dash.main.gauge.marks", Json::array({10, 20, 30})},
        {"Dash.Label(\"YES\")", "#YES#"},
        {"/Hud.active", true},
        {"/Hud/Dash.activeInHierarchy", true},
        {"/Nowhere#Dash.gear", nullptr},
        {"/Hud/Dash#Dash.gauge.missing", nullptr},
        {"scene.name", "Cab"},
        {"pref:NOPE", nullptr},
    };
    ReferencePath& refs = console.References();
    for (const Case& c : cases) {
        Json v;
        std::string error;
        ASSERT_TRUE(refs.Get(c.ref, v, error)) << c.ref << ": " << error;
        EXPECT_EQ(v, c.expected) << c.ref;
    }
    // Apart from /Hud#Dash, these must fail with a message: an unknown type in two spellings, an
    // unknown component field, a call left open, and Twice called on the type although it needs an
    // object.
    for (const char* bad : {"Nothing.field", "#NoSuchType", "/Hud#Dash", "/Hud/Dash#Dash.nofield",
                            "/Hud/Dash#Dash.Twice(", "Dash.Twice(1)"}) {
        Json v;
        std::string error;
        if (std::string(bad) == "/Hud#Dash") {
            EXPECT_TRUE(refs.Get(bad, v, error));  // an object without that component reads null
            EXPECT_TRUE(v.is_null());
            continue;
        }
        EXPECT_FALSE(refs.Get(bad, v, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(ConsoleTest, QuotedNamesHoldSpacesDotsAndQuotes) {
    SceneObject& canvas = runtime.CreateObject("Minimap Canvas");
    canvas.CreateChild("Route");
    runtime.CreateObject("Truck.001");
    runtime.CreateObject("Say \"hi\"");
    // Without quotes a dot would start a member name, so Truck.001 can only be reached as a quoted
    // name. A quote inside the name is written with a backslash.
    ExpectReads(console.References(), {
                                          {"/\"Minimap Canvas\"/Route.name", "Route"},
                                          {"/\"Minimap Canvas\"/\"Route\".active", true},
                                          {"@\"Minimap Canvas\".childCount", 1},
                                          {"/\"Truck.001\".name", "Truck.001"},
                                          {"@\"Truck.001\".name", "Truck.001"},
                                          {"@\"Say \\\"hi\\\"\".name", "Say \"hi\""},
                                          {"/\"Minimap Canvas\"/Nothing.name", nullptr},
                                      });
    // In the first two the opening quote takes in the rest of the text. In the third the name is
    // closed properly, but a stray x follows it.
    ExpectRefused(console.References(),
                  {
                      {"/\"Minimap Canvas/Route.name", "unterminated quote"},
                      {"@\"Minimap Canvas", "unterminated quote"},
                      {"/\"Minimap Canvas\"x/Route", "unexpected 'x' after the quoted name"},
                  });
    // A quoted name is one word of a command line.
    EXPECT_EQ(Run("expect /\"Minimap Canvas\"/Route.active == true\n"
                  "set @\"Minimap Canvas\".active false\n"
                  "expect /\"Minimap Canvas\"/Route.activeInHierarchy == false\n"
                  "move /\"Minimap Canvas\" 1 2 3\n"
                  "expect /\"Minimap Canvas\".position ~= [1, 2, 3]\n"),
              0)
        << out.str();
    EXPECT_EQ(Run("get /\"Minimap Canvas/Route.active\n"), 2);
    EXPECT_NE(out.str().find("unterminated quote"), std::string::npos) << out.str();
}

// Where the lamps of a case stand, in scene order.
struct LampPlacement {
    int id;
    bool active;
    // True puts the lamp under its own switched-off Shelf, so the lamp can be active itself and
    // still be inactive in the scene.
    bool underInactiveParent;
};
struct TypeSearchCase {
    const char* name;
    std::vector<LampPlacement> lamps;
    Json found;  // id of the lamp #Lamp finds
};

// What counts is whether an object is active in the scene, not its own flag alone. In the third
// case lamp 3 is active but sits under an inactive shelf, so lamp 4 wins although it comes later.
// In the fourth, 5 and 6 both count as inactive and scene order picks 5.
TEST_F(ConsoleTest, TypeSearchTakesActiveObjectsFirstThenInactiveOnesInSceneOrder) {
    const std::vector<TypeSearchCase> cases = {
        {"only an inactive one", {{1, false, false}}, 1},
        {"an active one after an inactive one", {{1, false, false}, {2, true, false}}, 2},
        {"an active one under an inactive parent counts as inactive",
         {{3, true, true}, {4, true, false}},
         4},
        {"two inactive ones", {{5, false, false}, {6, true, true}}, 5},
        {"none", {}, nullptr},
    };
    for (const TypeSearchCase& c : cases) {
        SceneObject& root = runtime.CreateObject("Case");
        for (const LampPlacement& placed : c.lamps) {
            SceneObject& holder = placed.underInactiveParent ? root.CreateChild("Shelf") : root;
            if (placed.underInactiveParent) holder.SetActive(false);
            SceneObject& lamp = holder.CreateChild("Lamp");
            lamp.AddComponent<Lamp>().id = placed.id;
            lamp.SetActive(placed.active);
        }
        Json v;
        std::string error;
        // The read must succeed even for the case without lamps, where the result is null and not
        // an error.
        ASSERT_TRUE(console.References().Get("#Lamp.id", v, error)) << c.name << ": " << error;
        EXPECT_EQ(v, c.found) << c.name;
        // The case's lamps have to be gone before the next one is built. An active lamp 2 left
        // behind would come before lamp 4 and be found in its place.
        runtime.Destroy(root);
        runtime.FlushDestroys();
    }
}

TEST_F(ConsoleTest, OperationsRunOnLiveRecordsAndPickTheirOverload) {
    Ledger::current.reset();
    ExpectRefused(console.References(), {{"Ledger.current.Add(3)", "cannot call .Add on a value"}});
    Ledger::current.emplace();
    // The order matters: Add(3) changes the live ledger, and the reads after it depend on that.
    // Add returns nothing, so its result reads as null. Twice(1, 5) picks the two-number form and
    // gives 2 * 1 + 5 = 7.
    ExpectReads(console.References(), {
                                          {"Ledger.current.Add(3)", nullptr},
                                          {"Ledger.current.Owns(3)", true},
                                          {"Ledger.current.Owns(4)", false},
                                          {"Ledger.current.owned", Json::array({3})},
                                          {"/Hud/Dash#Dash.gauge.Count()", 3},
                                          {"@Dash#Dash.Twice(21)", 42},
                                          {"@Dash#Dash.Twice(1, 5)", 7},
                                          {"@Dash#Dash.Twice(\"ab\")", "abab"},
                                      });
    // Looks at the C++ object itself, to show that the call changed the real ledger and not a
    // copy.
    EXPECT_EQ(Ledger::current->owned, std::vector<int>{3});
    // The list marks has no operations of its own, unlike the gauge record that holds it. The
    // value true is not taken as a number, so no form of Twice fits it.
    ExpectRefused(console.References(),
                  {
                      {"Ledger.current.Remove(3)", "Ledger has no operation Remove"},
                      {"@Dash#Dash.Twice(true)", "Dash.Twice: expected a number"},
                      {"/Hud/Dash#Dash.gauge.marks.Count()", "cannot call .Count on a value"},
                  });
    // The optional is static, so a filled ledger would otherwise be left for whatever runs next.
    Ledger::current.reset();
}

TEST_F(ConsoleTest, SetWritesNestedValuesBackThroughTheField) {
    // The partner is given as an object path, yet the field refers to a component: the console
    // finds the Dash on that object, as the check on partner shows.
    EXPECT_EQ(Run("set /Hud/Dash#Dash.gauge.marks[2] 99\n"
                  "set Dash.limit 80\n"
                  "set /Hud/Dash#Dash.partner \"/Hud/Dash\"\n"
                  "set /Other.active false\n"
                  "set time.scale 1.2\n"),
              0)
        << out.str();
    EXPECT_EQ(dash->gauge.marks[2], 99);
    EXPECT_FLOAT_EQ(Dash::limit, 80);
    EXPECT_EQ(dash->partner.Get(), dash);
    EXPECT_FALSE(other->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.2f);
    // Text does not fit an int field, so the line is an error with status 2 and not a failed
    // expectation.
    EXPECT_EQ(Run("set /Hud/Dash#Dash.gear \"fourth\"\n"), 2);
    EXPECT_NE(out.str().find("ERROR t.txt:1:"), std::string::npos) << out.str();
}

TEST_F(ConsoleTest, ExitStatusAndMessages) {
    struct Case {
        std::string script;
        int status;
        // Text the output must contain; an empty string is found in any output, so such a case
        // checks the status alone.
        std::string inOutput;
    };
    // All cases share one scene and one settings store, so what an earlier script changed is still
    // there for later ones. In the $g case Twice(5) gives 10, and 60 < 10 fails with status 1.
    // Twice(1, 5) shows that a space inside the parentheses does not split the reference.
    // 2147483648 is one more than a signed 32-bit number can hold.
    const std::vector<Case> cases = {
        {"# nothing but a comment\n\nprint hello there\n", 0, "hello there"},
        {"expect /Hud/Dash#Dash.gear == 0\nexpect /Hud/Dash#Dash.gear == 3\nprint never\n", 1,
         "FAIL t.txt:2: /Hud/Dash#Dash.gear was 0, expected == 3"},
        {"fly away\n", 2, "ERROR t.txt:1: unknown command 'fly'"},
        {"expect /Hud/Dash#Dash.gear >> 3\n", 2, "unknown comparison"},
        {"get /Hud/Dash#Dash.gauge\n", 0,
         "/Hud/Dash#Dash.gauge = {\"needle\":0.0,\"marks\":[10,20,30]}"},
        {"call /Hud/Dash#Dash.Twice(4)\n", 0, "= 8"},
        {"expect @Dash#Dash.Twice(1, 5) == 7\n", 0, ""},
        {"let g /Hud/Dash#Dash.Twice(5)\nexpect Dash.limit < $g\n", 1, "60.0, expected < 10"},
        {"expect scene.name contains \"Ca\"\nexpect /Hud/Dash#Dash.gauge.marks contains 20\n", 0,
         ""},
        {"expect Dash.limit ~= 60.00001\n", 0, ""},
        {"pref set-int CASH 12\npref set-string NAME \"Pelkan\"\npref get NAME\nexpect pref:CASH "
         "== 12\n"
         "pref delete CASH\nexpect pref:CASH == null\n",
         0, "pref:NAME = \"Pelkan\""},
        {"move /Hud 1 2 3 90\nexpect /Hud/Dash.position ~= [1,2,3]\n", 0, ""},
        {"screenshot a.png\n", 2, "needs the window backend"},
        // Stored text need not be UTF-8: it shows with replacement characters.
        {"pref set-string BAD \xff\npref get BAD\n", 0, "pref:BAD = \"\xef\xbf\xbd\""},
        {"pref set-string BAD \xff\nget pref:BAD\n", 0, "pref:BAD = \"\xef\xbf\xbd\""},
        {"pref set-string BAD \xff\nexpect pref:BAD == 1\n", 1, "was \"\xef\xbf\xbd\", expected"},
        {"pref set-int CASH 1e300\n", 2, "not a 32-bit whole number"},
        {"pref set-int CASH 2147483648\n", 2, "not a 32-bit whole number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), c.status) << c.script << out.str();
        EXPECT_NE(out.str().find(c.inOutput), std::string::npos)
            << c.script << "\n got: " << out.str();
    }
}

TEST_F(ConsoleTest, UntilRunsFramesOnGameTimeAndGivesUp) {
    // The counter first fires at 1 s and again at 2 s, so the wait ends close to game time 2.
    EXPECT_EQ(Run("set time.scale 1\nuntil /Hud/Dash#Dash.seconds >= 2\n"), 0) << out.str();
    EXPECT_EQ(dash->seconds, 2);
    EXPECT_NEAR(Time::GameTime(), 2.0, 0.02);
    // At scale 0 game time stands still and seconds can't reach 3. The limit of 1 s is counted in
    // frames, so the wait still gives up.
    EXPECT_EQ(Run("set time.scale 0\nuntil /Hud/Dash#Dash.seconds >= 3 1\n"), 1);
    EXPECT_NE(out.str().find("within 1 s"), std::string::npos) << out.str();
    EXPECT_EQ(Run("set time.scale 1\nrun 0.5\nframes 30\n"), 0);
    // Unscaled time also runs while the game is paused: 2 s for the first wait, 1 s for the one
    // that gave up, then 0.5 s of run and 30 frames make 4 s.
    EXPECT_NEAR(Time::UnscaledTime(), 3.0 + 1.0, 0.02);
}

// Numbers far too large for a frame counter, and a game that quits, both end the wait.
TEST_F(ConsoleTest, WaitsOfAnyLengthEndWhenTheGameQuits) {
    const std::vector<std::string> scripts = {"frames 500\n", "frames 1e300\n", "run 1e300\n",
                                              "until /Hud/Dash#Dash.gear == 9 1e300\n",
                                              "frames 1e300\nprint never\n"};
    for (const std::string& script : scripts) {
        dash->quitAfterFrames = 10;
        const long before = Time::FrameCount();
        // A wait cut short may count as a success or as a failed condition, but not as a script
        // error, which would be 2.
        EXPECT_LE(Run(script), 1) << script << out.str();
        // The frame count runs on from script to script, so the difference is compared: a quit in
        // the tenth frame must stop the wait there.
        EXPECT_EQ(Time::FrameCount() - before, 10) << script;
        EXPECT_EQ(out.str().find("never"), std::string::npos) << script;
        // The request is shared device state, so it is cleared to let the next script run its own
        // ten frames.
        Device::State().quitRequested = false;
    }
    // A seed has to fit an unsigned 32-bit number: 4294967295 is the largest one and is taken,
    // while -1 and 1e300 are refused.
    EXPECT_EQ(Run("seed -1\n"), 2);
    EXPECT_EQ(Run("seed 1e300\n"), 2);
    EXPECT_EQ(Run("seed 4294967295\n"), 0) << out.str();
}

TEST_F(ConsoleTest, KeysTiltAndAxesReachInput) {
    // The axis name holds a space, so the command takes the last word as the value and the words
    // before it as the name.
    EXPECT_EQ(Run("key down W\ntilt 0.5 0 -1\naxis Mouse X 0.25\n"), 0) << out.str();
    EXPECT_TRUE(Input::GetKey("W"));
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.25f);
    EXPECT_EQ(Run("frames 2\nkey up W\n"), 0);
    EXPECT_FALSE(Input::GetKey("W"));
    runtime.Tick(1.0 / 60);
}

}  // namespace
}  // namespace platform::test
