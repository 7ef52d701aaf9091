// Editing reflected fields as text, the way the developer overlay's inspector does.
#include <gtest/gtest.h>

#include "platform/backend/sdl/FieldText.h"
#include "platform/core/Runtime.h"

namespace longhaul_test {

// Edits a component's fields through text, using the reflection data that the registration below
// provides. The fixture puts the component on a truck with a Cabin child, looks up its type by
// name, and hands each field with the component's address to FieldText. Show turns the current
// value into text, while Apply parses text into the field, or returns false with a message and
// leaves the value alone. The four fields cover a number, a string, a vector and an object
// reference, which each accept different text.
struct InspectedThing : platform::Component {
    float speed = 1.5f;
    std::string label = "cab";
    platform::Vec3 offset{0, 1, 2};
    platform::Ref<platform::SceneObject> target;
};

LONGHAUL_REGISTER_TYPE(InspectedThing) {
    type.Base<platform::Component>()
        .Field("speed", &InspectedThing::speed)
        .Field("label", &InspectedThing::label)
        .Field("offset", &InspectedThing::offset)
        .Field("target", &InspectedThing::target);
}

namespace {

using platform::FieldText;

class FieldTextEdit : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_.NewScene("Inspect");
        platform::SceneObject& truck = runtime_.CreateObject("Truck");
        truck.CreateChild("Cabin");
        // The runtime's scene owns the component; this pointer is valid only while that scene
        // lives.
        thing_ = &truck.AddComponent<InspectedThing>();
        type_ = platform::TypeRegistry::Instance().Find("InspectedThing");
        ASSERT_NE(type_, nullptr);
    }
    // The lookup is dereferenced unchecked, so the name must be one registered above.
    const platform::FieldInfo& Field(const char* name) { return *type_->FindField(name); }
    bool Apply(const char* field, const char* text) {
        return FieldText::Apply(Field(field), thing_, text, error_);
    }

    platform::Runtime runtime_;
    InspectedThing* thing_ = nullptr;
    const platform::TypeInfo* type_ = nullptr;
    std::string error_;
};

TEST_F(FieldTextEdit, ShowsCompactJson) {
    EXPECT_EQ(FieldText::Show(Field("speed"), thing_), "1.5");
    EXPECT_EQ(FieldText::Show(Field("label"), thing_), "\"cab\"");
    EXPECT_EQ(FieldText::Show(Field("offset"), thing_), "[0.0,1.0,2.0]");
    EXPECT_EQ(FieldText::Show(Field("target"), thing_), "null");
}

TEST_F(FieldTextEdit, AcceptsJsonAndBareWordsForStrings) {
    EXPECT_TRUE(Apply("speed", "22.5"));
    EXPECT_FLOAT_EQ(thing_->speed, 22.5f);
    // A bare word is not valid JSON, but a string field takes it as it stands; the quoted form
    // below loses its quotes.
    EXPECT_TRUE(Apply("label", "trailer"));
    EXPECT_EQ(thing_->label, "trailer");
    EXPECT_TRUE(Apply("label", "\"two words\""));
    EXPECT_EQ(thing_->label, "two words");
    EXPECT_TRUE(Apply("offset", "[1, 2, 3]"));
    EXPECT_EQ(thing_->offset, platform::Vec3(1, 2, 3));
}

TEST_F(FieldTextEdit, RefusesWhatDoesNotFitAndKeepsTheValue) {
    // In order: a word for a number, an array for a number, two components where three are needed,
    // no text for a vector, and a path that matches no object.
    const std::pair<const char*, const char*> cases[] = {
        {"speed", "fast"}, {"speed", "[1]"},       {"offset", "[1, 2]"},
        {"offset", ""},    {"target", "/Nowhere"},
    };
    for (const auto& [field, text] : cases) {
        SCOPED_TRACE(std::string(field) + " <- " + text);
        // Cleared for each case, so that a message left by the previous one cannot satisfy the
        // check.
        error_.clear();
        EXPECT_FALSE(Apply(field, text));
        EXPECT_FALSE(error_.empty());
    }
    EXPECT_FLOAT_EQ(thing_->speed, 1.5f);
    EXPECT_EQ(thing_->offset, platform::Vec3(0, 1, 2));
}

TEST_F(FieldTextEdit, ReferencesByObjectPath) {
    ASSERT_TRUE(Apply("target", "/Truck/Cabin")) << error_;
    ASSERT_NE(thing_->target.Get(), nullptr);
    EXPECT_EQ(thing_->target->name, "Cabin");
    EXPECT_EQ(FieldText::Show(Field("target"), thing_), "\"/Truck/Cabin\"");
    // The JSON null clears a reference, mirroring what Show prints for an unset one.
    EXPECT_TRUE(Apply("target", "null"));
    EXPECT_EQ(thing_->target.Get(), nullptr);
}

}  // namespace
}  // namespace longhaul_test
