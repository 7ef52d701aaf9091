// The truck catalogue: prices by type, its reflected fields, and its life across scenes.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/ListOfTruckInfo.h"
#include "game/core/TruckModelTable.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "tests/platform/settings/TemporaryFolder.h"

#include <algorithm>
#include <fstream>

namespace game {
namespace {

using platform::Json;

// Gives each test a fresh runtime with an open scene, which has to exist before MakeCatalogue
// creates objects. ListOfTruckInfo::Instance is static, so tests that read it first make a
// catalogue of their own.
class ListOfTruckInfoTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.NewScene("TruckStore"); }

    // The entries are assigned after AddComponent, when the component is already attached. Prices
    // therefore have to be looked up in info at the time of the call.
    ListOfTruckInfo& MakeCatalogue(std::vector<TruckInfo> info) {
        auto& catalogue = runtime.CreateObject("Catalogue").AddComponent<ListOfTruckInfo>();
        catalogue.info = std::move(info);
        return catalogue;
    }

    platform::Runtime runtime;
};

// With two brunex entries the first in list order wins, 30000 and not 45000. A listed price of 0
// is a real price, so a missing type cannot be reported as 0: it gives 2147483647, the largest
// 32-bit int, which a check of price against cash rejects for any smaller amount.
TEST_F(ListOfTruckInfoTest, PriceOfTheFirstEntryOfThatTypeElseMoreThanAnyCash) {
    const ListOfTruckInfo& catalogue = MakeCatalogue({{"Pelkan", VehicleType::pelkan, 0},
                                                      {"Brunex", VehicleType::brunex, 30000},
                                                      {"Brunex XL", VehicleType::brunex, 45000}});
    EXPECT_EQ(catalogue.GetTruckPrice(VehicleType::pelkan), 0);
    EXPECT_EQ(catalogue.GetTruckPrice(VehicleType::brunex), 30000);
    for (VehicleType unlisted : {VehicleType::orvito, VehicleType::dornick, VehicleType::none}) {
        EXPECT_EQ(catalogue.GetTruckPrice(unlisted), 2147483647);
    }
}

// Takes the route of scene data: the type is found by its name, created through the registry and
// filled through its reflected field, without a scene or an owning object.
TEST_F(ListOfTruckInfoTest, SceneDataFillsTheEntries) {
    const platform::TypeInfo* type = platform::TypeRegistry::Instance().Find("ListOfTruckInfo");
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->create);
    std::unique_ptr<platform::Component> made = type->create();
    platform::FieldContext ctx;
    // vehicleType is given as a number in scene data; 3 is marvik.
    const Json info = Json::parse(R"([{"name":"Marvik","vehicleType":3,"price":52000}])");
    ASSERT_TRUE(type->FindField("info")->set(made.get(), info, ctx)) << ctx.error;
    // The cast to a reference throws if the registry made some other type, so a wrong registration
    // fails here and not in the price lookup.
    auto& catalogue = dynamic_cast<ListOfTruckInfo&>(*made);
    EXPECT_EQ(catalogue.GetTruckPrice(VehicleType::marvik), 52000);
    // Reading the field back gives equal JSON, so no entry member is lost or altered on the way in
    // and out.
    EXPECT_EQ(type->FindField("info")->get(made.get()), info);
}

TEST_F(ListOfTruckInfoTest, SurvivesSceneChangesAndTheLatestCatalogueIsLive) {
    ListOfTruckInfo& first = MakeCatalogue({{"Pelkan", VehicleType::pelkan, 100}});
    EXPECT_EQ(ListOfTruckInfo::Instance.Get(), &first);

    runtime.NewScene("WorkShop");
    // The pointer is compared, not just the price: it is the same component that outlives the
    // scene, not a copy made for the new one.
    ASSERT_EQ(ListOfTruckInfo::Instance.Get(), &first);
    EXPECT_EQ(ListOfTruckInfo::Instance->GetTruckPrice(VehicleType::pelkan), 100);

    // Coming back to the store makes a second catalogue. Instance moves to it, and the price of
    // 200 would tell the two apart.
    runtime.NewScene("TruckStore");
    ListOfTruckInfo& second = MakeCatalogue({{"Pelkan", VehicleType::pelkan, 200}});
    EXPECT_EQ(ListOfTruckInfo::Instance.Get(), &second);
    runtime.NewScene("GameScene");
    // The newer catalogue takes over Instance without destroying the older one, so code that
    // searches by type, rather than using Instance, can meet both.
    EXPECT_EQ(runtime.FindObjectsOfType<ListOfTruckInfo>().size(), 2u)
        << "the earlier one stays alive";
}

// Scene data with two catalogues side by side: both wake while the scene loads, even though
// the first leaves the scene for the persistent one in its Awake.
TEST(ListOfTruckInfoSceneTest, CataloguesInSceneDataWakeAndSurvive) {
    // The scene file is written before the runtime that reads it is created, and the folder is
    // declared first so that it outlives the runtime.
    platform::testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "scenes");
    std::filesystem::create_directories(folder.Path() / "resources");
    std::ofstream(folder.Path() / "scenes" / "TruckStore.json") << R"({"objects":[
        {"name":"First","components":[{"type":"ListOfTruckInfo",
            "fields":{"info":[{"name":"Pelkan","vehicleType":0,"price":100}]}}]},
        {"name":"Second","components":[{"type":"ListOfTruckInfo",
            "fields":{"info":[{"name":"Pelkan","vehicleType":0,"price":200}]}}]}]})";
    platform::Runtime runtime{{.contentDir = folder.Path()}};
    ASSERT_TRUE(runtime.LoadSceneNow("TruckStore"));
    ASSERT_TRUE(ListOfTruckInfo::Instance);
    // Both catalogues wake in one load and the later one in the file ends up as Instance. The
    // prices 100 and 200 confirm which entries it holds.
    EXPECT_EQ(ListOfTruckInfo::Instance->Owner().name, "Second");
    EXPECT_EQ(ListOfTruckInfo::Instance->GetTruckPrice(VehicleType::pelkan), 200);
    runtime.NewScene("WorkShop");
    EXPECT_EQ(runtime.FindObjectsOfType<ListOfTruckInfo>().size(), 2u);
}

// The shipped catalogue: each model of the table once, by its name, and a new player's cash buys
// the cheapest (and only that one, so the next truck is something to drive jobs for).
TEST(ShippedTruckCatalogueTest, ListsEveryModelOnceAndANewPlayerAffordsOnlyTheCheapest) {
    // Runs on the real content folder, so an edit to the shipped catalogue or to the model table
    // can fail this test.
    platform::Runtime runtime{{.contentDir = LONGHAUL_SOURCE_DIR "/content"}};
    runtime.NewScene("TruckStore");
    ASSERT_NE(runtime.Instantiate("Boot/TruckCatalogue"), nullptr);
    ASSERT_TRUE(ListOfTruckInfo::Instance);
    const std::vector<TruckInfo>& info = ListOfTruckInfo::Instance->info;
    // Equal sizes together with the search below rule out duplicates: if every model is found and
    // there are no more entries than models, none can be listed twice.
    ASSERT_EQ(info.size(), TruckModelTable::kRows.size());
    int affordable = 0;
    for (const TruckModelRow& model : TruckModelTable::kRows) {
        const auto entry = std::find_if(info.begin(), info.end(), [&model](const TruckInfo& t) {
            return t.vehicleType == model.type;
        });
        // Fatal because entry is dereferenced next; end() must not be.
        ASSERT_NE(entry, info.end()) << model.name;
        EXPECT_EQ(entry->name, model.name);
        EXPECT_GT(entry->price, 0) << entry->name;
        // A price equal to the starting cash counts as affordable. When exactly one price is
        // within it, that one has to be the cheapest, since all the others are above the cash.
        if (entry->price <= Constants::INITIAL_AVAILABLE_CASH) ++affordable;
    }
    EXPECT_EQ(affordable, 1);
}

}  // namespace
}  // namespace game
