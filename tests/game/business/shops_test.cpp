/*
 * Follows goods from the shelf to the cart, through the till into the stock, along with the box
 * that carries them, and ends with the rewarded video of the main menu. A tap on a shelf fills the
 * cart of that shelf's shop, and only paying moves the cart into the stock and sets the box down
 * at that shop. The shopping tests walk, tap and pay as a player would, then compare messages,
 * reported events, stock and the place of the box. The video test stays in the menu and looks at
 * the cash and the reply shown.
 */
#include "engine/ui/label.h"
#include "game/business/shelf_items/shelf_items.h"
#include "game/business/shop_manager.h"
#include "game/business/shops/shop.h"
#include "game/core/game_items.h"
#include "game/interface/main_menu.h"
#include "game/kitchen/items/box.h"
#include "support/game_probes.h"

namespace ember {
namespace {

class ShopsTest : public GameTest {
protected:
    ShelfItem& Shelf(const std::string& key) const { return player.Find("shelf_" + key).Get<ShelfItem>(); }
    float BoxDistanceFrom(std::string_view marker) const {
        return glm::distance(Kitchen().boxRefrence->Object().Position(), player.Find(marker).Position());
    }
};

TEST_F(ShopsTest, EveryShelfCanBeTappedAndFillsItsOwnShopsCart) {
    StartGame();
    // The rows are grouped by shop on purpose: the player then enters each shop once, which the
    // event counts after the loop depend on. Mixing the shops would raise those counts to two or
    // more.
    const struct {
        const char *key, *shop, *message;
    } shelves[] = {{"meat", "Butcher", "MEAT PICKED"},
                   {"chicken_pieces", "Butcher", "CHICKEN PIECE PICKED"},
                   {"mutton_chops", "Butcher", "MUTTON CHOPS PICKED"},
                   {"coal", "Grocery", "COAL BAG PICKED"},
                   {"wheat", "Grocery", "WHEAT BAG PICKED"},
                   {"coffee_beans", "Grocery", "COFFEE PICKED"},
                   {"yogurt", "Grocery", "YOGURT PICKED"},
                   {"vinegar", "Grocery", "Vinegar PICKED"},
                   {"bbq_sauce", "Grocery", "BBQ Sauce PICKED"},
                   {"onion", "Veggie", "ONION PICKED"},
                   {"cucumber", "Veggie", "CUCUMBER PICKED"},
                   {"tomato", "Veggie", "TOMATO PICKED"},
                   {"orange", "Veggie", "ORANGE PICKED"}};
    for (const auto& [key, shop, message] : shelves) {
        ShelfItem& shelf = Shelf(key);
        player.AimAt(shelf.Object());
        player.Wait(1.5f);  // An earlier message would cut this one short.
        player.Press("Interact");
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(shelf.shop->shopName, shop) << key;
        EXPECT_EQ(shelf.shop->cartItems[shelf.itemProps->id], 1) << key;
    }
    // There is no exit event for the veggie shop in this list, because the player is still inside
    // it after the last shelf.
    for (const char* event : {"ButcherEnter", "ButcherExit", "GroceryEnter", "GroceryExit", "VegeEnter"}) {
        EXPECT_EQ(TimesReported(event), 1) << event;
    }
}

TEST_F(ShopsTest, AShelfIgnoresHastyTapsAndTagsTheOthersWithTheTimeOfDay) {
    StartGame();
    ShelfItem& tomato = Shelf("tomato");
    for (const DayStatus status : {DayStatus::beforeStart, DayStatus::started, DayStatus::ended}) {
        // Set directly, without playing through a day, since only the tag on the reported event is
        // of interest.
        Controller().dayStatus = status;
        tomato.OnInteract();
        player.Wait(0.2f);
        // Comes 0.2 seconds after the first tap and must do nothing. The item's animation is still
        // showing now and gone at 0.3 seconds, so the second tap has not started it over.
        tomato.OnInteract();
        EXPECT_TRUE(Ui().animateShopItems->Object().IsShown());
        player.Wait(0.1f);
        EXPECT_FALSE(Ui().animateShopItems->Object().IsShown());
    }
    // Three rounds of two taps each make six, of which the three first ones count.
    EXPECT_EQ(tomato.shop->cartItems[ItemId::tomato], 3);
    for (const char* event : {"BS_Tomato_inSp", "BTW_Tomato_inSp", "AS_Tomato_inSp"})
        EXPECT_EQ(TimesReported(event), 1);
}

TEST_F(ShopsTest, PayingCreditsTheCartAndPutsTheBoxOnTheCounter) {
    StartGame();
    const Shop& butcher = *Shelf("meat").shop;
    player.Tap("shelf_meat");
    EXPECT_TRUE(butcher.pointingOnCashCounter->IsShown());
    player.Tap("butcher_till");
    // Leaving the till without paying credits nothing and reports no purchase, but the meat
    // remains in the cart.
    player.Press("Close");
    EXPECT_EQ(StockOf(ItemId::meat), 0);
    EXPECT_EQ(TimesReported("P_Butcher"), 0);
    player.WalkTo("butcher_doorstep");
    EXPECT_TRUE(Ui().boxNotPickedPanel->IsShown()) << "the box is called for even when nothing was bought";
    player.Wait(2);

    Buy(player, {ItemId::meat});
    EXPECT_EQ(StockOf(ItemId::meat), 2) << "the cart has kept the first";
    EXPECT_EQ(Record().cash, 40);
    EXPECT_FALSE(butcher.pointingOnCashCounter->IsShown());
    EXPECT_LT(BoxDistanceFrom("butcher_box_spawn"), 0.01f);
    // The till was opened twice, once to close it again and once to pay, while the purchase itself
    // is reported once.
    EXPECT_EQ(TimesReported("Butcher_sp_co"), 2);
    EXPECT_EQ(TimesReported("P_Butcher"), 1);

    player.WalkTo("butcher_doorstep");
    EXPECT_TRUE(Ui().boxNotPickedPanel->IsShown());
    Buy(player, {ItemId::coal});
    EXPECT_LT(BoxDistanceFrom("grocery_box_spawn"), 0.01f) << "the box follows the last purchase";
    BringBoxHome(player);
}

TEST_F(ShopsTest, FullHandsCannotShopButAThrownBoxComesBackWithTheNextPurchase) {
    StartGame();
    Buy(player, {ItemId::onion});
    // Despite its name, this is the box that came with the veggie purchase just made.
    player.Tap("grocery_box");
    player.Tap("shelf_onion");
    EXPECT_EQ(Message(), "ITEM ALREADY PICKED");
    player.Tap("veggie_till");
    EXPECT_EQ(Message(), "DROP THE ITEM FIRST");
    player.WalkTo("veggie_doorstep");
    // With the box in the hand there is nothing to remind the player of, unlike in the test above,
    // where it had been left behind.
    EXPECT_FALSE(Ui().boxNotPickedPanel->IsShown());

    player.Throw();
    Buy(player, {ItemId::onion});
    player.Wait(2);
    // A looser limit than the 0.01 used for a box that was never thrown, measured after two
    // seconds in which it can come to rest.
    EXPECT_LT(BoxDistanceFrom("veggie_box_spawn"), 0.05f);
    EXPECT_EQ(StockOf(ItemId::onion), 2);
    BringBoxHome(player);
}

TEST_F(ShopsTest, TheMenusVideoPaysOnlyWhenWatchedToItsEnd) {
    player.acceptsAdverts = true;
    session.Prepare({});
    LaunchToMenu(player);
    const SceneObject& reply = *ShopManager::instance->rvResponseContianer;
    const Label& replyText = reply.Child(0).Get<Label>();
    player.Press("WatchAd");
    player.Wait(1);
    // One second is too short for the video, so the cash stays at its starting 80.
    EXPECT_EQ(Record().cash, 80);
    EXPECT_TRUE(reply.IsShown());
    EXPECT_EQ(replyText.Text(), "Rewarded Video Closed Early!");
    EXPECT_EQ(TimesReported("failRVAd_main"), 1);
    // The reply goes away by itself, so the next one cannot be mistaken for it.
    player.Wait(2);
    EXPECT_FALSE(reply.IsShown());

    player.WatchVideo("WatchAd");
    // The reward is 30, taking 80 to 110. The menu's label must show the new sum as well as the
    // saved record.
    EXPECT_EQ(Record().cash, 110);
    EXPECT_EQ(MainMenu::instance->cashText->Text(), "110");
    EXPECT_TRUE(reply.IsShown());
    EXPECT_EQ(replyText.Text(), "Reward Received!");
    EXPECT_EQ(TimesReported("successRVAd_main"), 1);
}

}  // namespace
}  // namespace ember
