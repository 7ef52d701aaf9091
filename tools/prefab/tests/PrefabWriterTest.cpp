// The prefab writer the generators share: a change here changes every committed file, so the
// exact text of numbers, objects and layouts is what is checked.
#include <gtest/gtest.h>

#include "PrefabObject.h"
#include "PrefabText.h"

namespace game::prefab {
namespace {

// Compares exact strings, so a change in rounding, key order or spacing fails here even where the
// JSON would still parse to the same values. The tests go from the bottom up: single numbers, then
// objects that hold them, then the layout of whole trees. Each builds its own input, so they can
// run in any order.
TEST(PrefabNumbers, RoundHalfStepsToEvenAndWriteWholeValuesInTheGeneratorsStyle) {
    // The ties are exact in binary, so they really test half steps: 0.125 is 12.5 steps and goes
    // to 12, 0.375 is 37.5 and goes to 38, and 0.0625 in millimetres is 62.5 and goes to 62.
    const struct {
        PrefabNumbers numbers;
        float value;
        const char* text;
    } cases[] = {
        {PrefabNumbers::Centimetres(), 3.0f, "3"},
        {PrefabNumbers::Centimetres(), -2.0f, "-2"},
        {PrefabNumbers::Centimetres(), 0.125f, "0.12"},
        {PrefabNumbers::Centimetres(), 0.375f, "0.38"},
        {PrefabNumbers::Centimetres(), -0.001f, "0"},
        {PrefabNumbers::Millimetres(), 3.0f, "3.0"},
        {PrefabNumbers::Millimetres(), 0.0625f, "0.062"},
        {PrefabNumbers::Millimetres(), -0.0001f, "0.0"},
        {PrefabNumbers::Millimetres(), 5500.0f, "5500.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.numbers.Of(c.value).dump(), c.text) << c.value;
    }
    // One vector can mix both forms: the whole component turns into an integer while the others
    // keep their fraction.
    EXPECT_EQ(PrefabNumbers::Centimetres().Of(glm::vec3{1.0f, 0.5f, -0.25f}).dump(),
              "[1,0.5,-0.25]");
}

TEST(PrefabObject, MeshWritesItsKeysInFileOrderAndLeavesOutWhatIsNotSet) {
    // Layer and euler must be missing from the text, while scale is written even at its default,
    // since it is a plain value and not an optional.
    const Json plain = PrefabObject::Mesh({.name = "Post",
                                           .mesh = "Cylinder",
                                           .position = {0.0f, 1.5f, 0.0f},
                                           .material = "CitySteelGrey"},
                                          PrefabNumbers::Centimetres());
    EXPECT_EQ(plain.dump(),
              R"({"name":"Post","transform":{"position":[0,1.5,0],"scale":[1,1,1]},)"
              R"("components":[{"type":"MeshFilter","fields":{"mesh":"Cylinder"}},)"
              R"({"type":"MeshRenderer","fields":{"materials":["CitySteelGrey"]}}]})");

    // Here mesh is the one left out, and falls back to "Cube". The material is an object this
    // time, and has to appear whole inside the materials list.
    const Json everything = PrefabObject::Mesh({.name = "Wall",
                                                .layer = "Building",
                                                .position = {1.0f, 2.0f, 3.0f},
                                                .euler = glm::vec3{0.0f, 90.0f, 0.0f},
                                                .scale = {2.0f, 2.0f, 2.0f},
                                                .material = Json{{"shader", "Unlit/Color"}},
                                                .isStatic = true,
                                                .castShadows = false},
                                               PrefabNumbers::Millimetres());
    EXPECT_EQ(everything.dump(),
              R"({"name":"Wall","layer":"Building","transform":{"position":[1.0,2.0,3.0],)"
              R"("euler":[0.0,90.0,0.0],"scale":[2.0,2.0,2.0]},"components":[{"type":"MeshFilter",)"
              R"("fields":{"mesh":"Cube"}},{"type":"MeshRenderer","fields":{"isStatic":true,)"
              R"("materials":[{"shader":"Unlit/Color"}],"castShadows":false}}]})");
}

// Named makes no list of children, so the first AddChild has to create it, after the layer key.
TEST(PrefabObject, AnIdGoesFirstAndChildrenAreAddedInOrder) {
    Json group = PrefabObject::Named("Lamps", "Truck");
    PrefabObject::AddChild(group, PrefabObject::Named("Head"));
    PrefabObject::AddChild(group, PrefabObject::Named("Tail"));
    EXPECT_EQ(PrefabObject::WithId("lamps", group).dump(),
              R"({"id":"lamps","name":"Lamps","layer":"Truck",)"
              R"("children":[{"name":"Head"},{"name":"Tail"}]})");
}

TEST(PrefabText, GroupsOpenOnTheirOwnLineAndLeavesTakeOneLineEach) {
    Json root = PrefabObject::Group("City");
    Json roads = PrefabObject::Group("Roads", "Road");
    // Two equal streets must both come out, since children are a list and duplicates count.
    roads["children"].push_back(PrefabObject::Named("Street"));
    roads["children"].push_back(PrefabObject::Named("Street"));
    root["children"].push_back(std::move(roads));
    // An empty group stays on one line but keeps the spaced style of opened objects; the leaves
    // are plain dumps without spaces.
    root["children"].push_back(PrefabObject::Group("Trees"));
    EXPECT_EQ(PrefabText::Format(root),
              "{\"name\": \"City\", \"children\": [\n"
              "  {\"name\": \"Roads\", \"layer\": \"Road\", \"children\": [\n"
              "    {\"name\":\"Street\"},\n"
              "    {\"name\":\"Street\"}\n"
              "  ]},\n"
              "  {\"name\": \"Trees\", \"children\": []}\n"
              "]}\n");
    // One pair in inner braces becomes an object, {"a":2}, so the list mixes a number with an
    // object.
    EXPECT_EQ(PrefabText::List(Json::array({1, Json{{"a", 2}}})), "[\n  1,\n  {\"a\":2}\n]\n");
    EXPECT_EQ(PrefabText::List(Json::array()), "[\n]\n");
}

}  // namespace
}  // namespace game::prefab
