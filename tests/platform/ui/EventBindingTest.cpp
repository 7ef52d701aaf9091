// Event bindings written in scene files: they call the named operations, carry the event's
// value or fixed arguments, and a binding that cannot work stops the load with a message.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "UiFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace platform::test {

// Checks bindings from scene text to effect. The helpers assemble a scene as JSON, the fixture
// writes it to a temporary folder and loads it through a runtime rooted there, and the tests then
// work the widgets and read what this component recorded. A binding finds its target by object id
// and its operation by the name registered below, so names in the JSON and in the registration
// must match.
struct BindingProbe : Behaviour {
    int pings = 0;
    int total = 0;
    bool flag = false;
    float level = -1;
    Vec2 moved{0.0f};
    void Ping() { ++pings; }
    void Add(int n) { total += n; }
    void SetFlag(bool on) { flag = on; }
    void SetLevel(float v) { level = v; }
    void OnMoved(PointerEventData e) { moved = e.delta; }
    void Fail() { throw std::runtime_error("probe failed"); }
};

// These strings are what a scene's "call" may name.
LONGHAUL_REGISTER_TYPE(BindingProbe) {
    type.Base<Behaviour>()
        .Operation("Ping", &BindingProbe::Ping)
        .Operation("Add", &BindingProbe::Add)
        .Operation("SetFlag", &BindingProbe::SetFlag)
        .Operation("SetLevel", &BindingProbe::SetLevel)
        .Operation("OnMoved", &BindingProbe::OnMoved)
        .Operation("Fail", &BindingProbe::Fail);
}

namespace {

namespace fs = std::filesystem;

// A widget object at x offset `x` from the canvas centre, 100 units square.
std::string Widget(const std::string& name, int x, const std::string& type,
                   const std::string& fields) {
    // Gives one object without a trailing comma, so callers join several with ",". `fields` goes
    // in as it stands and must be a complete JSON object.
    return R"({"name":")" + name + R"(","components":[
        {"type":"RectTransform","fields":{"anchoredPosition":[)" +
           std::to_string(x) +
           R"(,0],"sizeDelta":[100,100]}},
        {"type":"Image"},{"type":")" +
           type + R"(","fields":)" + fields + "}]}";
}

std::string SceneWith(const std::string& widgets) {
    // The id "probe" is what bindings refer to; the name "Controller" is what gives the path
    // /Controller used to look the object up.
    return R"({"objects":[{"id":"probe","name":"Controller","components":[{"type":"BindingProbe"}]},
        {"name":"Canvas","components":[{"type":"Canvas"}],"children":[)" +
           widgets + "]}]}";
}

class EventBindingTest : public UiFixture {
protected:
    EventBindingTest() {
        dir = fs::temp_directory_path() / ("longhaul-ui-" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        // The base fixture's runtime is destroyed before its replacement is built. `ui` has to be
        // fetched again because it pointed into the old one.
        runtime.reset();
        runtime = std::make_unique<Runtime>(RuntimeOptions{dir});
        ui = &UiSystem::Of(*runtime);
    }
    ~EventBindingTest() override {
        // The runtime goes first, while the folder it was given still exists.
        runtime.reset();
        fs::remove_all(dir);
    }
    bool Load(const std::string& text) {
        // The temporary stream closes here, so the file is complete before the load. Each call
        // overwrites the same scene.
        std::ofstream(dir / "scenes" / "Bindings.json") << text;
        // Leaves only this load's messages for the checks that follow.
        Log::Clear();
        return runtime->LoadSceneNow("Bindings");
    }
    // The path must name an object in the loaded scene, since the result is dereferenced
    // unchecked.
    SceneObject& At(const std::string& path) { return *runtime->FindByPath(path); }
    BindingProbe& Probe() { return *At("/Controller").GetComponent<BindingProbe>(); }

    fs::path dir;
};

TEST_F(EventBindingTest, BindingsCallTheNamedOperationsWithTheEventsValues) {
    // The button has two bindings, one without arguments and one with a fixed 5. The toggle,
    // slider and trigger bindings give no arguments and so receive the event's own value.
    ASSERT_TRUE(Load(SceneWith(
        Widget("Button", -300, "Button",
               R"({"onClick":[{"ref":"probe","call":"Ping"},
                   {"ref":"probe","component":"BindingProbe","call":"Add","args":[5]}]})") +
        "," +
        Widget("Toggle", -150, "Toggle",
               R"({"isOn":false,"onValueChanged":[{"ref":"probe","call":"SetFlag"}]})") +
        "," +
        Widget("Slider", 0, "Slider",
               R"({"maxValue":10,"onValueChanged":[{"ref":"probe","call":"SetLevel"}]})") +
        "," +
        Widget("Wheel", 200, "EventTrigger", R"({"onDrag":[{"ref":"probe","call":"OnMoved"}]})"))))
        << Log::Lines().back().text;
    Frame();

    EXPECT_TRUE(ui->Click(At("/Canvas/Button")));
    EXPECT_EQ(Probe().pings, 1);
    EXPECT_EQ(Probe().total, 5);
    EXPECT_TRUE(ui->SetToggle(At("/Canvas/Toggle"), true));
    EXPECT_TRUE(Probe().flag);
    EXPECT_TRUE(ui->SetSlider(At("/Canvas/Slider"), 4));
    EXPECT_FLOAT_EQ(Probe().level, 4);
    // The wheel sits 200 right of the canvas centre at 640, 360, so the press lands on its middle.
    // The drag to 850, 340 then gives a delta of 10, -20.
    Queue(PointerPhase::Down, {840, 360});
    Queue(PointerPhase::Drag, {850, 340});
    Frame();
    EXPECT_EQ(Probe().moved, Vec2(10, -20));

    // What the console and inspector read back names the resolved component.
    const Button& button = *At("/Canvas/Button").GetComponent<Button>();
    // Read through the type's field table. The binding written with the id "probe" comes back with
    // the path /Controller.
    Json onClick = button.Type()->FindField("onClick")->get(&button);
    EXPECT_EQ(
        onClick[1],
        Json::parse(R"({"ref":"/Controller","component":"BindingProbe","call":"Add","args":[5]})"));
}

TEST_F(EventBindingTest, ABindingThatCannotWorkStopsTheLoadNamingIt) {
    struct Case {
        const char* onClick;
        const char* message;
    };
    // Each entry breaks one thing in a scene that is otherwise valid, so the message can only come
    // from that fault. The last one is a single binding without its enclosing array.
    const Case cases[] = {
        {R"([{"ref":"probe","call":"Nope"}])", "no operation 'Nope'"},
        {R"([{"ref":"probe","call":"Add"}])", "'Add' takes 1 argument(s)"},
        {R"([{"ref":"probe","call":"Ping","args":[1]}])", "'Ping' takes 0 argument(s)"},
        {R"([{"ref":"probe","call":"Ping","when":"now"}])", "unknown key 'when'"},
        {R"([{"ref":"probe","component":"Image","call":"Ping"}])", "has no Image"},
        {R"([{"ref":"nobody","call":"Ping"}])", "dangling reference to id 'nobody'"},
        {R"([{"ref":"probe"}])", "needs \"call\""},
        {R"({"ref":"probe","call":"Ping"})", "expected an array of bindings"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Load(SceneWith(
            Widget("Button", 0, "Button", std::string(R"({"onClick":)") + c.onClick + "}"))))
            << c.onClick;
        EXPECT_TRUE(Log::Contains(c.message)) << c.onClick << " -> " << Log::Lines().back().text;
        // The message must also say where: the path of the object, then the component and field.
        EXPECT_TRUE(Log::Contains("/Canvas/Button: Button.onClick")) << Log::Lines().back().text;
    }
}

TEST_F(EventBindingTest, BindingsRunBeforeCodeListenersAndAFaultStopsOnlyItself) {
    ASSERT_TRUE(Load(SceneWith(
        Widget("Button", 0, "Button",
               R"({"onClick":[{"ref":"probe","call":"Fail"},{"ref":"probe","call":"Ping"}]})"))));
    Frame();
    std::string order;
    Button& button = *At("/Canvas/Button").GetComponent<Button>();
    button.onClick.AddListener([&] {
        // Ping is bound after Fail, so a count of 1 shows both that the bindings ran before this
        // listener and that the exception from Fail did not stop the next binding.
        order += Probe().pings == 1 ? "after-binding " : "before-binding ";
        throw std::runtime_error("listener failed");
    });
    // Runs although the listener before it threw.
    button.onClick.AddListener([&] { order += "second"; });
    EXPECT_TRUE(button.Press());
    EXPECT_EQ(order, "after-binding second");
    EXPECT_TRUE(Log::Contains("probe failed"));
    EXPECT_TRUE(Log::Contains("listener failed"));
}

TEST_F(EventBindingTest, ABindingWhoseTargetIsGoneIsSkippedWithAWarning) {
    ASSERT_TRUE(Load(SceneWith(
        Widget("Button", 0, "Button", R"({"onClick":[{"ref":"probe","call":"Ping"}]})"))));
    Frame();
    // The frame that follows comes between the removal and the click, so the click meets a scene
    // without the target. Probe() must not be called from here on.
    runtime->Destroy(At("/Controller"));
    Frame();
    Log::Clear();
    // The click still counts as handled; only the binding is skipped.
    EXPECT_TRUE(ui->Click(At("/Canvas/Button")));
    EXPECT_TRUE(Log::Contains("is not there to call"));
}

}  // namespace
}  // namespace platform::test
