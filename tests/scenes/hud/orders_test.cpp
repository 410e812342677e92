/*
 * Plays through a day's orders, the notes, the rating with its tip video and the closing results.
 * The tests set records and totals directly, trigger the event through the game's own managers or
 * a button, and read the interface afterwards. Several panels open or close on a delay, so the
 * waits between steps are part of what is tested.
 */
#include <algorithm>

#include "game/business/customer_manager.h"
#include "game/core/game_controller.h"
#include "game/kitchen/kitchen_inventory.h"
#include "scenes/hud/hud_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

class OrdersTest : public HudTest {
protected:
    /// As collecting a customer's cash does.
    static void OpenRating() {
        Ui().orderRatingPanel->SetActive(true);
        // The button does not come at once: 1.8 seconds later it still cannot be pressed.
        Ui().TurnOnNoThanksButton();
    }
};

TEST_F(OrdersTest, CardsQueueInOrderAndTheLastToGoPointsHome) {
    StartGame();
    GameController& game = *GameController::instance;
    game.OnStartDay();
    OrderCard& first = Ui().DisplayOrder({Dish::kebab}, 25, 1);
    OrderCard& second = Ui().DisplayOrder({Dish::kebab, Dish::salad}, 43, 2);
    EXPECT_EQ(TextOf(*first.wish), "I want 1 Kebab");
    EXPECT_EQ(TextOf(*second.wish), "I want 1 Kebab and 1 Salad");
    UIController::UpdateOrderTimer(first, 0.25f);
    // Red is one minus the fraction and green is the fraction itself, so 0.25 gives 0.75 red and
    // 0.25 green.
    EXPECT_EQ(first.timer->color, Color(0.75f, 0.25f, 0, 1));

    // Removed before the third order arrives, so a card that is used again must show the new title
    // and wish and a full timer, not the 0.25 left on it.
    Ui().DisableOrder(first);
    OrderCard& third = Ui().DisplayOrder({Dish::bread, Dish::juice, Dish::coffee}, 42, 3);
    player.Wait(0.5f);
    EXPECT_EQ(TextOf(*third.title), "Order 3");
    EXPECT_EQ(TextOf(*third.wish), "I want 1 Bread, 1 Orange Juice and 1 Coffee");
    EXPECT_EQ(third.timer->fillAmount, 1);
    EXPECT_GT(CenterOf(*third.object).y, CenterOf(*second.object).y);
    // Two cards remain at 78 each, plus 15, which makes 171; the removed card takes up no room.
    EXPECT_EQ(Ui().ordersContentContainer->place.size.y, 15 + 2 * 78);

    // The day ends with two orders open, so the call to go home has to wait until the second of
    // them is gone.
    game.OnDayEnd();
    Ui().DisableOrder(second);
    EXPECT_FALSE(Ui().dayEndInstructionPanel->IsShown());
    Ui().DisableOrder(third);
    EXPECT_TRUE(Ui().dayEndInstructionPanel->IsShown());
    EXPECT_TRUE(game.dayEndArrow->IsShown());
}

TEST_F(OrdersTest, TheNotesAreTheChecklistAndThenHintsThatGrowWithExperience) {
    StartGame();
    player.Press("Notes");
    EXPECT_TRUE(Ui().preprationPanel->IsShown());
    Ui().UpdatePreparationStatus("Veggie");
    Ui().UpdatePreparationStatus("Baker");
    for (int line = 0; line < 4; ++line)
        EXPECT_EQ(Ui().preparationTexts[line]->style.color == Color(0, 1, 0, 1), line == 1);

    // Pairs of orders served and hints expected, run in one game. The record is set before
    // OnStartDay and the notes are opened after it.
    for (const auto& [served, hints] : {std::pair{0, 2}, {7, 3}, {10, 7}}) {
        Record().totalServedOrders = served;
        GameController::instance->OnStartDay();
        player.Press("Notes");
        EXPECT_FALSE(Ui().preprationPanel->IsShown());
        EXPECT_EQ(std::ranges::count_if(Ui().receipyContentRefs, [](SceneObject* hint) { return hint->IsShown(); }),
                  hints);
    }
}

TEST_F(OrdersTest, ATipVideoPutsOffTheLevelUpUntilARatingIsDeclined) {
    player.acceptsAdverts = true;
    // Five points are enough for level 1, so a level-up is due from the start and the tip is all
    // that holds it back.
    StartGame({.player = {.cash = 0, .responsibilityPoints = 5}});
    OpenRating();
    player.Wait(1.8f);
    EXPECT_FALSE(player.CanPress("NoThanks"));
    player.WatchVideo("TipVideo");
    EXPECT_EQ(Ui().cashText->Text(), "30");
    // Long enough for the rating to close by itself after the tip, with the level still at 0.
    player.Wait(2);
    EXPECT_FALSE(Ui().orderRatingPanel->IsShown());
    EXPECT_EQ(Record().playerLevel, 0);

    OpenRating();
    player.Press("NoThanks");
    EXPECT_TRUE(Ui().levelUpPanel->IsShown());
    EXPECT_EQ(Ui().CurrentLevelText->Text(), "Level:1");
    EXPECT_EQ(Ui().responsibilitPointsText->Text(), "5/15");
}

TEST_F(OrdersTest, TheReplyToATipClosesOnlyItsOwnRatingAndNotTheNextGuests) {
    player.acceptsAdverts = true;
    StartGame();
    OpenRating();
    // By now the decline button is there, so it can be pressed while the tip's reply is still
    // pending.
    player.Wait(2.1f);
    player.WatchVideo("TipVideo");
    ASSERT_TRUE(Ui().orderRatingPanel->IsShown());
    player.Press("NoThanks");
    OpenRating();
    // Longer than the 2 seconds within which a tipped rating closes, so a late reply would have
    // struck the second rating by now.
    player.Wait(2.5f);
    EXPECT_TRUE(Ui().orderRatingPanel->IsShown()) << "the reply to the first guest's tip closed the second's rating";
    EXPECT_TRUE(player.CanPress("NoThanks"));
}

TEST_F(OrdersTest, TheResultsFadeInAndLeadToTheNextDayOrTheMenu) {
    StartGame();
    KitchenInventory::instance->UpdateTotalExpenses(30);
    CustomerManager& customers = *CustomerManager::instance;
    customers.totalCustomers = 5;
    customers.totalSatisfiedCustomer = 4;
    customers.totalCashEarned = 100;
    GameController::instance->OnEndGame();
    // Together with the next wait this pins the appearance of the fields between 1.9 and 2.1
    // seconds.
    player.Wait(1.9f);
    EXPECT_FALSE(Ui().gameEndPanelFields->IsShown());
    player.Wait(0.2f);
    EXPECT_TRUE(Ui().gameEndPanelFields->IsShown());
    EXPECT_NEAR(Ui().gameEndPanel->color.a, 0.95f, 0.01f);
    EXPECT_EQ(Ui().totalExpenseTxt->Text(), "30");
    EXPECT_EQ(Ui().totalearningTxt->Text(), "100");
    EXPECT_EQ(Ui().totalCustomersTxt->Text(), "5");
    EXPECT_EQ(Ui().satisfiedCustomersTxt->Text(), "4");

    player.Press("Replay");
    WaitForGame(player);
    EXPECT_TRUE(player.CanPress("Pause"));
    GameController::instance->OnEndGame();
    player.Press("Home");
    EXPECT_EQ(App().SceneIndex(), SceneId::menu);
}

}  // namespace
}  // namespace ember
