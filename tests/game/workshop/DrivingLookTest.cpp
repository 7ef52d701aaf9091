// The look a truck wears on the road: the slot saved or loaded last for its own type, kept
// after the workshop scene is gone; other types and the trailer-only dornick keep their own.
#include <gtest/gtest.h>

#include "SlotsFixture.h"
#include "game/workshop/CreateCustomDecal.h"
#include "game/workshop/TruckLooks.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/MeshRenderer.h"

namespace game::test {
namespace {

// Plays a visit to the workshop, switches to the driving scene and reads what a newly placed truck
// wears there. The workshop half uses the slot fixture's Wear and Save. Drive then replaces the
// scene, so the look can reach the new truck only through what outlives a scene. Place builds that
// truck by hand, one frame lets its CreateCustomDecal act, and Worn turns paints and decals back
// into a Look to compare. The truck must be placed after Drive and read after the frame.
const Look kFlames{kRed, kYellow, "Flames", "HoodWingedStar", "BumperHazard"};
const Look kStripes{kGreen, kBlack, "Stripes", "", "BumperLonghaul"};

// A truck as the driving scene places it: both paints, four hidden decals, its look keeper.
struct RoadTruck {
    CreateCustomDecal* look = nullptr;
    platform::MeshRenderer* body = nullptr;

    // Reads the truck as a Look, with a hidden decal as an empty name. A door pair is folded into
    // one name only when both sides agree: FlamesLeft and FlamesRight give Flames. If the right
    // side differs, the name stays FlamesLeft and the comparison with the expected look fails.
    Look Worn() const {
        auto name = [](const platform::Ref<platform::DecalProjector>& d) {
            return d->Enabled() ? d->texture.substr(std::string("Textures/Decals/").size())
                                : std::string();
        };
        std::string door = name(look->decalLeft);
        if (door.ends_with("Left") &&
            name(look->decalRight) == door.substr(0, door.size() - 4) + "Right")
            door.resize(door.size() - 4);
        return {body->materials[0].color, body->materials[1].color, door, name(look->decalHood),
                name(look->decalBumper)};
    }
};

class DrivingLookTest : public SlotsFixture {
protected:
    // The truck starts in factory paint with all decals off, so any other look read later was put
    // on by CreateCustomDecal. Its type and decal references are filled in after AddComponent, so
    // no frame may run before Place returns.
    RoadTruck Place(VehicleType type) {
        platform::SceneObject& truck = runtime.CreateObject(std::string(EnumName(type)));
        RoadTruck placed;
        placed.body = &runtime.CreateObject("Body", &truck).AddComponent<platform::MeshRenderer>();
        placed.body->materials.resize(2);
        placed.body->materials[0].name = "Paint01";
        placed.body->materials[0].color = kPaint01;
        placed.body->materials[1].name = "Paint02";
        placed.body->materials[1].color = kPaint02;
        std::array<platform::DecalProjector*, 4> decals{};
        for (auto*& decal : decals) {
            decal = &runtime.CreateObject("Decal", &truck).AddComponent<platform::DecalProjector>();
            // The projector points at the truck's root object, not at the Decal child that carries
            // it.
            decal->target = &truck;
            decal->SetEnabled(false);
        }
        placed.look = &truck.AddComponent<CreateCustomDecal>();
        placed.look->vehicleType = type;
        placed.look->decalLeft = decals[0];
        placed.look->decalRight = decals[1];
        placed.look->decalHood = decals[2];
        placed.look->decalBumper = decals[3];
        return placed;
    }
    // Leaves the workshop for the driving scene.
    void Drive() { runtime.NewScene("GameScene"); }
};

// Steps run in the order a case lists them. wearStripes changes the truck without saving, while
// saveStripes does both.
enum class Step { saveFlames, saveStripes, loadSlot0, wearStripes };

TEST_F(DrivingLookTest, TheTruckWearsTheLookSavedOrLoadedLast) {
    const Look factory{kPaint01, kPaint02, "", "", ""};
    struct Case {
        const char* name;
        std::vector<Step> inWorkshop;
        Look expected;
    };
    // In the load case Flames goes to slot 0 and Stripes to slot 1, so clicking slot 0 makes the
    // older save the latest look. In the edited case Stripes is worn but never saved, so Flames
    // must still come out.
    const Case cases[] = {
        {"after a save", {Step::saveFlames}, kFlames},
        {"after two saves", {Step::saveFlames, Step::saveStripes}, kStripes},
        {"after a load", {Step::saveFlames, Step::saveStripes, Step::loadSlot0}, kFlames},
        {"edited but not saved", {Step::saveFlames, Step::wearStripes}, kFlames},
        {"nothing saved", {}, factory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so both the stored record and the remembered looks are
        // emptied first. Otherwise the last case, which saves nothing, would meet the look of an
        // earlier one.
        store.DeleteAll();
        TruckLooks::Clear();
        runtime.NewScene("WorkShop");
        OpenWith(VehicleType::senlow);
        for (Step step : c.inWorkshop) {
            switch (step) {
                case Step::saveFlames:
                    Wear(kFlames);
                    Save();
                    break;
                case Step::saveStripes:
                    Wear(kStripes);
                    Save();
                    break;
                case Step::loadSlot0: slots->OnButtonSlotClicked(0); break;
                case Step::wearStripes: Wear(kStripes); break;
            }
        }
        Drive();
        const RoadTruck truck = Place(VehicleType::senlow);
        Frames(1);
        ExpectLook(truck.Worn(), c.expected);
    }
}

// Two visits save one look each for different types, then four trucks share one driving scene. The
// second save must not replace the first type's look, and the two types without a save must stay
// in factory paint.
TEST_F(DrivingLookTest, TrucksOfOtherTypesKeepTheirOwnLook) {
    OpenWith(VehicleType::senlow);
    Wear(kFlames);
    Save();
    runtime.NewScene("WorkShop");
    OpenWith(VehicleType::pelkan);
    Wear(kStripes);
    Save();
    Drive();
    const RoadTruck senlow = Place(VehicleType::senlow);
    const RoadTruck pelkan = Place(VehicleType::pelkan);
    const RoadTruck orvito = Place(VehicleType::orvito);
    const RoadTruck dornick = Place(VehicleType::dornick);
    Frames(1);
    ExpectLook(senlow.Worn(), kFlames);
    ExpectLook(pelkan.Worn(), kStripes);
    const Look factory{kPaint01, kPaint02, "", "", ""};
    ExpectLook(orvito.Worn(), factory);
    ExpectLook(dornick.Worn(), factory);
}

}  // namespace
}  // namespace game::test
