#include "scenes/kitchen/kitchen.h"

#include "engine/animation/animator.h"
#include "engine/storage/data_table.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/goods_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

/// It starts in the kitchen, or the stock of an earlier day would be out of reach.
Box& BuildGroceryBox(const KitchenKit& kit) {
    auto& box = kit.Node("grocery_box").Add<Box>();
    KitchenKit::MakeCarried(box, "grocery_box", Grips::box,
                            {kit.Spot<BoxIndicator>("grocery_box_spot", "grocery_box")});
    box.inKitchen = true;
    box.pointingOnBox = box.Object().Find("pointer");
    box.pointingOnBox->Add<Animator>(kit.GetModel().FindClip("box_pointer"));
    return box;
}

}  // namespace

std::vector<Ref<SceneObject>> BuildKitchen(Scene& scene, GameController& controller) {
    SceneObject& root = scene.AddObject("Kitchen");
    auto& inventory = root.Add<KitchenInventory>();
    inventory.kebabCookingTime = DataTable::Load("tuning.toml").PositiveFloat("kitchen.cook_seconds");

    KitchenKit kit(root);
    inventory.boxRefrence = BuildGroceryBox(kit);
    BuildTrays(kit, inventory);
    // The recipes ask the first machine whether anything is in it. That must not be the mincer, or meat on it would
    // tick off steps of other dishes.
    BuildSideDishStations(kit, inventory);
    const MarinadeBowls bowls = BuildMarinadeCounter(kit);
    BuildMeatStations(kit, inventory, bowls);
    BuildFire(kit);
    BuildGrill(kit, inventory, bowls);

    controller.KitchenPackParent = root;
    controller.Mince = bowls.kebab.mincedMeat;
    controller.ShopBuyItems = kit.goods;
    return kit.tools;
}

}  // namespace ember
