/*
 * Furnishes the stall's tables and sets up the manager that sends customers to them. Each table
 * gets a tray spot and cash on the same marker, along with the poses for its customer. The manager
 * then receives the tables, the spawn points, one customer template for each look, and the
 * comments for ratings. Markers are found in the town by numbered names, so the counts here must
 * match the model.
 */
#include "scenes/business/terrace.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/model.h"
#include "engine/storage/data_table.h"
#include "game/business/cash.h"
#include "game/business/customer_manager.h"
#include "game/kitchen/spots/tray_indicator.h"
#include "scenes/business/customer_template.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/town/arrow.h"
#include "scenes/town/people.h"

namespace ember {
namespace {

constexpr int kTables = 4;
constexpr int kSpawnPoints = 2;
constexpr float kCashScale = 1.5f;  ///< Larger than life, to be easy to aim at.
// Three texts for every rating: 21 food comments cover 7 ratings, and 9 time comments cover 3.
constexpr std::size_t kFoodComments = 21;
constexpr std::size_t kTimeComments = 9;

/// A copy of a model's node, on a marker.
SceneObject& Put(const std::string& model, std::string_view node, SceneObject& marker) {
    // The marker is both the parent and the pose: the copy is moved onto it, so the node's place
    // in its own model does not matter.
    SceneObject& copy = LoadModel(model).InstantiateNode(node, &marker);
    copy.MoveTo(marker);
    return copy;
}

/// The cash takes the tray's place, with an arrow over it that shows from across the terrace.
Cash& AddCash(SceneObject& setting) {
    auto& cash = Put("models/cash.glb", "cash", setting).Add<Cash>();
    MakeTappable(cash, "cash", Layer::items);
    cash.cashSound = LoadClip("coins");
    cash.Object().SetLocalScale(Vec3(kCashScale));

    SceneObject& arrow = AddArrow(cash.Object());
    arrow.SetLocalPosition(kUp * 0.34f);
    arrow.SetLocalRotation(FromEuler({-90, 0, 0}));
    arrow.SetLocalScale(Vec3(0.6f));
    return cash;
}

// Table 2 uses the nodes table_2_tray, table_2_seat and table_2_aside. Numbers start at 0.
Table BuildTable(const SceneObject& town, int index) {
    const std::string name = Numbered("table", index);
    SceneObject& setting = town.Find(name + "_tray");

    auto& spot = Put("models/kitchen.glb", "tray_spot", setting).Add<TrayIndicator>();
    MakeSpot(spot, "table_spot", MakeGhostMaterial());
    // The same number is the table's position in the manager's list, since BuildTerrace adds the
    // tables in order. Keep the two in step.
    spot.trayTableId = index;

    Cash& cash = AddCash(setting);
    return {.tableCash = cash,
            .customerSittingPoint = town.Find(name + "_seat"),
            .customerStandingPoint = town.Find(name + "_aside"),
            .tableTrayIndicater = spot.Object()};
}

// More texts than needed are accepted; fewer fail the requirement while the scene is being built,
// before any customer is rated.
std::vector<std::string> LoadComments(const DataTable& texts, std::string_view key, std::size_t count) {
    std::vector<std::string> comments = texts.Strings(key);
    texts.Require(comments.size() >= count, key, "have three texts for every rating");
    return comments;
}

}  // namespace

void BuildTerrace(GameScene& game) {
    // Before their manager, whose start hides them: their own starts must have run by then.
    std::vector<Table> tables;
    for (int i = 0; i < kTables; ++i) tables.push_back(BuildTable(game.town, i));

    auto& manager = game.scene.AddObject("Customers").Add<CustomerManager>();
    // The local list is given away here and must not be used below.
    manager.tables = std::move(tables);
    for (int i = 0; i < kSpawnPoints; ++i) {
        manager.customerSpawnPoints.emplace_back(game.town.Find(Numbered("customer_spawn", i)));
    }
    // Each template refers to its model without owning it, so the models must last as long as the
    // manager may still spawn customers.
    for (int look = 0; look < kPersonLooks; ++look) manager.customers.push_back(CustomerTemplate(PersonModel(look)));

    const DataTable texts = DataTable::Load("texts.toml");
    manager.DishRatingsComents = LoadComments(texts, "food_comments", kFoodComments);
    manager.TimlyRatingComents = LoadComments(texts, "time_comments", kTimeComments);
}

}  // namespace ember
