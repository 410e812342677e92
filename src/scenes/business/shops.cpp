/*
 * Sets up the three shops on the nodes of the town's model, finding each node by a name made from
 * the shop's or the item's. A builder wires the parts common to all shops in its constructor, then
 * adds one shelf for each chained call. The kitchen must be built first, as every shop takes its
 * box from there.
 */
#include "scenes/business/shops.h"

#include "engine/graphics/model.h"
#include "game/business/shelf_items/shelf_items.h"
#include "game/business/shops/shop.h"
#include "game/business/shops/shop_cash_counter.h"
#include "game/business/shops/shop_trigger.h"
#include "game/core/game_controller.h"
#include "game/kitchen/kitchen_inventory.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/town/arrow.h"
#include "scenes/town/people.h"

namespace ember {
namespace {

// The caller must still say whose door it is, by setting either the shop or isOwnStall.
ShopTrigger& AddDoorTrigger(SceneObject& volume) {
    auto& trigger = volume.Add<ShopTrigger>();
    trigger.doorOpenSound = LoadClip("door_open");
    trigger.doorCloseSound = LoadClip("door_close");
    return trigger;
}

/// Makes a shop of the town's nodes whose names begin with `name`.
class ShopBuilder {
public:
    // For "butcher" this uses the nodes butcher_box_spawn, butcher_till_arrow, butcher_till,
    // butcher_trigger and butcher_keeper, and the model models/keeper_butcher.glb. A new shop
    // needs all of them under its own name.
    ShopBuilder(const GameScene& game, Shop& shop, const std::string& name) : town_(game.town), shop_(shop) {
        shop.cartBoxRef = game.controller.KitchenPackParent->Get<KitchenInventory>().boxRefrence;
        shop.boxSpawnPoint = town_.Find(name + "_box_spawn");
        shop.pointingOnCashCounter = AddArrow(town_.Find(name + "_till_arrow"));
        // The arrow over the till starts hidden.
        shop.pointingOnCashCounter->SetActive(false);
        shop.doorEnterSound = shop.doorExitSound = LoadClip("shop_bell");

        auto& till = town_.Find(name + "_till").Add<ShopCashCounter>();
        MakeTappable(till, "till");
        till.shop = shop;
        AddDoorTrigger(town_.Find(name + "_trigger")).shop = shop;
        AddPerson(LoadModel("models/keeper_" + name + ".glb"), "idle", town_.Find(name + "_keeper"));
    }

    // The key serves twice: "meat" is both the node shelf_meat and the item "meat" in the
    // catalogue, so the two must be named alike. The class of the goods cannot be deduced and has
    // to be given.
    template <class Goods>
    ShopBuilder& Sells(const std::string& key) {
        Goods& goods = town_.Find("shelf_" + key).Add<Goods>();
        MakeTappable(goods, key);
        goods.shop = shop_;
        return *this;
    }

private:
    SceneObject& town_;
    Shop& shop_;
};

}  // namespace

void BuildShops(GameScene& game) {
    SceneObject& shops = game.scene.AddObject("Shops");
    // Only the butcher is kept in the game scene, for what is built later. The other two shops are
    // reached through their tills, triggers and shelves.
    game.butcher = shops.Add<ButcherShop>();
    ShopBuilder(game, *game.butcher, "butcher")
        .Sells<BeefShop>("meat")
        .Sells<ChickenPieceInShop>("chicken_pieces")
        .Sells<MuttonChopsInShop>("mutton_chops");
    ShopBuilder(game, shops.Add<VeggiesShop>(), "veggie")
        .Sells<OnionInShop>("onion")
        .Sells<CucumberInShop>("cucumber")
        .Sells<TomatoInShop>("tomato")
        .Sells<OrangeInShop>("orange");
    ShopBuilder(game, shops.Add<GroceryShop>(), "grocery")
        .Sells<CoalInShop>("coal")
        .Sells<WheatInShop>("wheat")
        .Sells<CoffeeInShop>("coffee_beans")
        .Sells<YougurtInShop>("yogurt")
        .Sells<VinegarInShop>("vinegar")
        .Sells<BBQSauceInShop>("bbq_sauce");
    // The player's own stall has a door trigger but no shop behind it, so the flag is set in place
    // of a shop.
    AddDoorTrigger(game.town.Find("stall_trigger")).isOwnStall = true;
}

}  // namespace ember
