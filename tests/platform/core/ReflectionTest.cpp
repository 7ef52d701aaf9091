// Reflected fields and operations: nested records, arrays, references, enumerations.
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"

namespace platform::test {

// Reads, writes and calls C++ members through their registered names, with Json as the carrier.
// Cargo and Depot are sample types whose registrations tie names to members; the fixture looks up
// Depot's TypeInfo and passes it a live Depot to work on. Set also supplies a resolver, since a
// reference arrives as a path that must be turned into an object of the running scene. The cases
// cover round trips, refused values, references whose target goes away, and operations.
enum class Gear { Low = 0, High = 1 };

struct Cargo {
    std::string label;
    int weight = 0;
    std::vector<float> marks;
};

// Holds a member of each kind the cases need: number, enumeration, record, list of records, object
// reference, component reference and static.
struct Depot : Behaviour {
    int count = 0;
    float load = 0;
    Gear gear = Gear::Low;
    Cargo cargo;
    std::vector<Cargo> manifest;
    Ref<SceneObject> dock;
    Ref<Depot> partner;
    // Belongs to no instance, so it is registered with Static and can be read with a null object.
    static inline int openDepots = 3;

    int Add(int a, int b) { return a + b; }
    void Rename(std::string n) { cargo.label = std::move(n); }
    static std::string Greeting(std::string who) { return "hello " + who; }
};

// Describes Cargo once for both its uses, the single "cargo" field and the elements of "manifest".
LONGHAUL_REGISTER_RECORD(Cargo) {
    type.Field("label", &Cargo::label)
        .Field("weight", &Cargo::weight)
        .Field("marks", &Cargo::marks);
}

LONGHAUL_REGISTER_TYPE(Depot) {
    // Names the parent type, which is what lets IsA("Behaviour") hold for a Depot.
    type.Base<Behaviour>()
        .Field("count", &Depot::count)
        .Field("load", &Depot::load)
        .Field("gear", &Depot::gear)
        .Field("cargo", &Depot::cargo)
        .Field("manifest", &Depot::manifest)
        .Field("dock", &Depot::dock)
        .Field("partner", &Depot::partner)
        .Static("openDepots", &Depot::openDepots)
        .Operation("Add", &Depot::Add)
        .Operation("Rename", &Depot::Rename)
        .StaticOperation("Greeting", &Depot::Greeting);
}

namespace {

struct PathResolver : ReferenceResolver {
    Runtime& rt;
    explicit PathResolver(Runtime& r) : rt(r) {}
    // A reference that is not a string counts as not found. The null result and the error text go
    // together, so a failed lookup can be reported by the field that asked.
    SceneObject* ResolveObject(const Json& reference, std::string& error) override {
        SceneObject* o =
            reference.is_string() ? rt.FindByPath(reference.get<std::string>()) : nullptr;
        if (!o) error = "no such object";
        return o;
    }
};

class ReflectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.NewScene("R");
        depot = &runtime.CreateObject("depot").AddComponent<Depot>();
        type = TypeRegistry::Instance().Find("Depot");
        // A fatal failure in SetUp keeps the test body from running, so the cases may use the type
        // without checking it.
        ASSERT_NE(type, nullptr);
    }
    bool Set(const char* field, const Json& value, std::string* error = nullptr) {
        // Resolver and context live only for this call, and the context holds the error text,
        // which is copied out before they go.
        PathResolver resolver(runtime);
        FieldContext ctx{&resolver, {}};
        // The looked-up field is used unchecked, so the name must be a registered one.
        bool ok = type->FindField(field)->set(depot, value, ctx);
        if (error) *error = ctx.error;
        return ok;
    }
    Json Get(const char* field) { return type->FindField(field)->get(depot); }

    Runtime runtime;
    Depot* depot = nullptr;
    const TypeInfo* type = nullptr;
};

TEST_F(ReflectionTest, ValuesRoundTripThroughJson) {
    const std::vector<std::pair<const char*, Json>> cases = {
        {"count", 12},
        {"load", 1.5},
        {"gear", 1},
        {"cargo", Json::parse(R"({"label":"milk","weight":9000,"marks":[1.0,2.5]})")},
        {"manifest",
         Json::parse(
             R"([{"label":"a","weight":1,"marks":[]},{"label":"b","weight":2,"marks":[3.0]}])")},
    };
    for (const auto& [field, value] : cases) {
        ASSERT_TRUE(Set(field, value)) << field;
        // Exact comparison works because 1.0, 1.5, 2.5 and 3.0 can be held by a float without
        // rounding; a value like 0.1 would come back slightly different.
        EXPECT_EQ(Get(field), value) << field;
    }
    EXPECT_EQ(depot->gear, Gear::High);
    EXPECT_EQ(depot->manifest[1].marks[0], 3.0f);
}

TEST_F(ReflectionTest, WrongValuesAreRefusedWithTheMemberNamed) {
    // The expected texts include the way to the faulty member: "[1]: .label" is the label of the
    // second manifest entry. 4294967296 is 2^32, which cut down to a 32-bit int would silently
    // become 0.
    const std::vector<std::tuple<const char*, Json, std::string>> cases = {
        {"count", "twelve", "expected a number"},
        {"count", 1.5, "expected a whole number"},
        {"count", 1e300, "out of range"},
        {"count", 4294967296LL, "out of range"},
        {"gear", "High", "enumeration"},
        {"cargo", Json::parse(R"({"weight":"heavy"})"), ".weight: expected a number"},
        {"cargo", Json::parse(R"({"colour":1})"), ".colour: unknown field of Cargo"},
        {"manifest", Json::parse(R"([{"label":"a"},{"label":7}])"),
         "[1]: .label: expected a string"},
    };
    for (const auto& [field, value, message] : cases) {
        std::string error;
        // Gives the field a known value before each attempt, so a refused 1.5 that had been stored
        // as 1 would show up in the last check.
        depot->count = 5;
        EXPECT_FALSE(Set(field, value, &error)) << field;
        EXPECT_NE(error.find(message), std::string::npos) << field << ": " << error;
    }
    EXPECT_EQ(depot->count, 5) << "a refused value leaves the field as it was";
}

TEST_F(ReflectionTest, ReferencesNameTheirTargetAndGoStale) {
    SceneObject& dock = runtime.CreateObject("dock");
    Depot& other = runtime.CreateObject("other").AddComponent<Depot>();
    ASSERT_TRUE(Set("dock", "/dock"));
    ASSERT_TRUE(Set("partner", "/other"));
    EXPECT_EQ(depot->dock.Get(), &dock);
    EXPECT_EQ(depot->partner.Get(), &other);
    // Read back, a component reference is the object's path, "#" and the component type, even
    // though it was set from the path alone.
    EXPECT_EQ(Get("partner"), "/other#Depot");
    EXPECT_EQ(type->FindField("dock")->target(depot, 0), &dock);
    std::string error;
    // The path is found this time; the refusal comes from the object having no component of the
    // type the field wants.
    EXPECT_FALSE(Set("partner", "/dock", &error)) << "dock carries no Depot";
    runtime.Destroy(dock);
    // Destroy alone leaves the object in place until the frame ends. Flushing ends it now, and the
    // field then reads as a null Json instead of an old path.
    runtime.FlushDestroys();
    EXPECT_EQ(Get("dock"), nullptr);
}

TEST_F(ReflectionTest, OperationsTakeJsonArguments) {
    Json result;
    std::string error;
    ASSERT_TRUE(type->FindOperation("Add")->call(depot, Json::array({2, 3}), result, error));
    EXPECT_EQ(result, 5);
    ASSERT_TRUE(type->FindOperation("Rename")->call(depot, Json::array({"tea"}), result, error));
    EXPECT_EQ(depot->cargo.label, "tea");
    // The result still held 5 from Add, so an operation that returns nothing has to reset it.
    EXPECT_TRUE(result.is_null());
    ASSERT_TRUE(
        type->FindOperation("Greeting")->call(nullptr, Json::array({"you"}), result, error));
    EXPECT_EQ(result, "hello you");
    // Arguments must match in count and in type: one number is too few, and the text "2" is not
    // converted.
    EXPECT_FALSE(type->FindOperation("Add")->call(depot, Json::array({2}), result, error));
    EXPECT_FALSE(type->FindOperation("Add")->call(depot, Json::array({"2", 3}), result, error));
    EXPECT_EQ(type->FindField("openDepots")->get(nullptr), 3);
    EXPECT_TRUE(type->IsA("Behaviour"));
    EXPECT_EQ(depot->TypeName(), "Depot");
}

}  // namespace
}  // namespace platform::test
