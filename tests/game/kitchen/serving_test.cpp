/*
 * Follows finished dishes from the tray to the customer and back to the kitchen. Seat brings in a
 * customer with a chosen order, Serve carries the tray to that table, and WaitUntilBack runs the
 * game until the tray is no longer served. Around that path the tests check stock over many
 * rounds, a refused order, the return of plates and glasses, and a tray that is thrown.
 */
#include <numeric>

#include "game/business/customer.h"
#include "game/business/customer_manager.h"
#include "game/core/game_manager.h"
#include "game/kitchen/delivered_item_prop.h"
#include "game/kitchen/items/plates.h"
#include "game/kitchen/kitchen_test.h"

namespace ember {
namespace {

class Serving : public KitchenTest {
protected:
    /// Brings a customer who wants just these dishes, and returns the table.
    int Seat(const std::vector<int>& order) {
        CustomerManager& manager = *CustomerManager::instance;
        Kitchen().AddItemToMenu(Dish::kebab);
        manager.StartToPlaceOrder();
        // Asked for before the order is placed, because the same index then tells when the new
        // customer has sat down and whose order to replace.
        const int table = manager.GetAvailableTableIndex();
        manager.PlaceNewOrder();
        // Puts the next customer off by a million seconds, so that nobody else turns up during the
        // test.
        manager.customerDelayTimer = kNever;
        player.WaitUntil([&] { return manager.GetTableCustomer(table) != nullptr; }, kPatience, "the customer");
        // Overwrites the order that the game gave the customer, which is possible only once the
        // customer exists.
        manager.GetTableCustomer(table)->orderItemIds = order;
        return table;
    }

    void WaitUntilBack(const OrderDeliveryTray& tray) {
        player.WaitUntil([&] { return !tray.isServed; }, kPatience, "the tray to come back");
    }

    static constexpr float kPatience = 90;
    static constexpr float kNever = 1e6f;
};

TEST_F(Serving, EveryDishIsCookedAndServedAgainAndAgainThroughTheTouchControls) {
    std::vector<int> everything(Dish::count);
    std::iota(everything.begin(), everything.end(), 0);
    // The ninth portion comes from a bowl's third batch.
    for (int round = 0; round < 9; ++round) {
        SCOPED_TRACE(round);
        CookOrder(player, everything);
        // Held by reference because activeTray can point elsewhere, or nowhere, once this tray is
        // served, while the wait below still needs this one.
        OrderDeliveryTray& tray = *Kitchen().activeTray;
        ASSERT_EQ(DishesOnTray(), everything);
        for (const auto& [id, dish] : tray.trayItems) {
            const bool isGrilled = dish.itemRef->Object().TryGet<GrillPlate>();
            EXPECT_EQ(dish.itemRating, isGrilled ? DishRating::wellDone : 0);
        }

        const int table = Seat(everything);
        Serve(player, table);
        ASSERT_TRUE(tray.isServed);
        WaitUntilBack(tray);
        // Clears the day and the table only after the tray is back, so that the next round can
        // seat a customer afresh.
        CustomerManager::instance->EndDay();
        CustomerManager::instance->OnRemoveCustomer(table);
    }
    for (const int marinated :
         {ItemId::meat, ItemId::chickenPieces, ItemId::muttonChops, ItemId::yogurt, ItemId::vinegar}) {
        EXPECT_EQ(StockOf(marinated), 6);
    }
    EXPECT_EQ(StockOf(ItemId::onion), 0);
    EXPECT_EQ(StockOf(ItemId::coal), 8);
    // The tikka is announced under the kebab's name, and every marinade under one name.
    EXPECT_EQ(TimesReported("kebab_ckd"), 2 * 9);
    EXPECT_EQ(TimesReported("Chop_ckd"), 9);
    // Three marinades, each mixed in three batches over the nine rounds.
    EXPECT_EQ(TimesReported("MixSalt_inmince"), 3 * 3);
}

TEST_F(Serving, ARefusedTrayIsUnchangedAndCanBeServedElsewhere) {
    CookDish(player, Dish::kebab);
    Serve(player, Seat({Dish::salad}));
    EXPECT_EQ(InHand(), "tray_0");
    EXPECT_EQ(Get<Plate>("kebab_plate_0").kebabRating, DishRating::wellDone);
    EXPECT_TRUE(Get<Indicator>("kebab_plate_spot").isOccupied);

    Serve(player, Seat({Dish::kebab}));
    EXPECT_TRUE(Kitchen().deliveryTrays[0].isServed);
    EXPECT_FALSE(CanAimAt("tray_0") || CanAimAt("kebab_plate_0"));
    EXPECT_TRUE(IsShown("tray_1"));
}

TEST_F(Serving, AnEmptyPlateGoesBackAtOnceAndTheRestWhenTheCustomerLeaves) {
    // Both places are noted before anything is moved, to compare with where the plate and the
    // glass end up.
    const Vec3 plateRack = Find("tikka_plate_0").Position();
    const Vec3 glassShelf = Find("glass_0").Position();
    CookDish(player, Dish::juice);
    Place({"tikka_plate_0"});
    Serve(player, Seat({Dish::juice}));
    // Juice alone was ordered, so the tikka plate is the empty one and must leave the tray on
    // serving, while the glass stays until the tray returns.
    EXPECT_FALSE(Get<Indicator>("tikka_plate_spot").isOccupied);
    EXPECT_LT(glm::distance(Find("tikka_plate_0").Position(), plateRack), 1e-4f);
    EXPECT_TRUE(CanAimAt("tikka_plate_0"));

    WaitUntilBack(Kitchen().deliveryTrays[0]);
    EXPECT_LT(glm::distance(Find("glass_0").Position(), glassShelf), 1e-4f);
    EXPECT_FALSE(Find("glass_0").Find("juice").IsShown() || IsShown("tray_0"));
}

TEST_F(Serving, ATrayThatComesBackToAKitchenWithoutOneIsPutInPlay) {
    // Leaves a single tray, so serving it empties activeTray. The bread at the end can be cooked
    // only if the returned tray has taken that place.
    Kitchen().deliveryTrays.resize(1);
    CookDish(player, Dish::coffee);
    Serve(player, Seat({Dish::coffee}));
    EXPECT_EQ(Kitchen().activeTray, nullptr);
    WaitUntilBack(Kitchen().deliveryTrays[0]);
    ASSERT_NE(Kitchen().activeTray, nullptr);
    CookDish(player, Dish::bread);
    EXPECT_EQ(DishesOnTray(), std::vector<int>{Dish::bread});
}

TEST_F(Serving, DishesStayOnAThrownTrayAndCanBeMovedAbout) {
    CookOrder(player, {Dish::salad, Dish::juice});
    // These taps go through the scripted player, which has to walk and aim, unlike the fixture's
    // own Tap.
    player.Tap("tray_0");
    player.Throw();
    player.Wait(2);
    player.Tap("tray_0");
    player.Tap("tray_spot");
    EXPECT_LT(glm::distance(Find("glass_0").Position(), Find("glass_spot_1").Position()), 1e-3f);

    player.Tap("salad_plate_0");
    EXPECT_EQ(Find("salad_plate_0").Parent(), GameController::instance->MainCamera);
    EXPECT_EQ(DishesOnTray(), std::vector<int>{Dish::juice});
    player.Tap("salad_plate_spot_1");
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // braces.
    EXPECT_EQ(DishesOnTray(), (std::vector<int>{Dish::salad, Dish::juice}));
}

}  // namespace
}  // namespace ember
