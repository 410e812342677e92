/*
 * Puts the longest texts and fullest states it can into a 960 by 720 window, then checks that no
 * shown label overflows and that reachable buttons are big enough to press. SetUp starts a
 * well-advanced saved game in one language. The tests then push the interface into a state and
 * call Inspect, which measures what is on screen at that moment, so the state must be complete
 * before the call.
 */
#include <algorithm>

#include "engine/ui/ui_system.h"
#include "game/business/customer_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/kitchen/kitchen_inventory.h"
#include "scenes/hud/hud_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

constexpr glm::ivec2 kNarrowestWindow{960, 720};
// Treats the window's height of 720 pixels as 400 dp, which gives 1.8 pixels per dp.
constexpr float kPixelsPerDp = 720 / 400.0f;
constexpr int kLanguages = 5;

/// Shows everything at its fullest in the narrowest window, in the language of the parameter.
class HudLayoutTest : public HudTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SavedGame saved = Veteran({0, 1, 2, 3, 4, 5, 6});
        saved.player.day = 128;
        saved.player.playerLevel = 5;
        saved.player.name = std::string(20, 'W');  // As long as the name entry allows, in its widest letter.
        saved.language = GetParam();
        StartGame(saved);
        Input::SetScreen({.size = kNarrowestWindow});
    }

    static void ExpectTextsFit() {
        // The search also yields labels that are not shown; these may overflow without failing the
        // test.
        for (Label* label : App().GetScene().FindAll<Label>()) {
            EXPECT_FALSE(IsShown(*label) && label->Overflows()) << label->Text();
        }
    }

    void Inspect(const std::string& view) {
        SCOPED_TRACE(view);
        player.Shot(view);
        ExpectTextsFit();
        for (Control* control : App().Ui().ReachableControls()) {
            if (!dynamic_cast<Button*>(control)) continue;
            const Vec2 size = control->GetWidget().ScreenRect().Size() / kPixelsPerDp;
            // The shorter side counts: 86 pixels make 47.8 dp and pass, 85 make 47.2 and fail.
            EXPECT_GT(std::min(size.x, size.y), 47.5f) << control->Object().name;
        }
    }

    void InspectPanel(SceneObject& panel) {
        panel.SetActive(true);
        Inspect(panel.name);
        // Leaves the panel off, whatever it was before, so that it cannot cover the next one
        // inspected.
        panel.SetActive(false);
    }
};

TEST_P(HudLayoutTest, TheDisplayHoldsItsLongestTexts) {
    for (const MenuItems& dish : GameManager::instance->menuItems) {
        for (const ReceipyStep& step : dish.receipySteps) {
            Ui().UpdateStepsInstructions(step.stepHeading);
            // Measured whether or not the panel is on screen, unlike in ExpectTextsFit.
            EXPECT_FALSE(Ui().instructionPanelText->Object().Get<Label>().Overflows()) << Objective();
        }
    }
    player.Wait(2);
    player.Press("Notes");
    Ui().UpdatePreparationStatus("Butcher");
    Ui().inVegeShop(true);
    Ui().boxNotPicked();
    Ui().DisplayInstructions("You want to make this dish");
    Ui().cashAnimation(true, -128);
    Inspect("Preparing");

    Ui().inVegeShop(false);
    // Ten served orders bring out seven hints in the notes; the count must be in place before the
    // day starts.
    Record().totalServedOrders = 10;
    GameController::instance->OnStartDay();
    CustomerManager::instance->EndDay();
    Ui().DisplayOrder({Dish::tikka, Dish::chops, Dish::juice}, 194, 28);
    UIController::UpdateOrderTimer(Ui().DisplayOrder({Dish::kebab}, 25, 29), 0.3f);
    Ui().DisplayOrder({Dish::salad, Dish::bread}, 30, 30);
    Ui().DisplayOrder({Dish::coffee}, 16, 31);
    player.Wait(2);
    Inspect("Serving");
    player.Press("Notes");
    Inspect("Hints");
}

TEST_P(HudLayoutTest, EveryPanelHoldsItsTexts) {
    UIController& ui = Ui();
    UIController::ItemCounts& stock = KitchenInventory::instance->kitchenBuyableItems;
    ui.OnUpdateKitchenInventory(stock);
    InspectPanel(*ui.kitchenInventoryPanel);
    Record().cash = 0;
    ui.OnCheckoutFromShop(stock, {});
    Inspect("Cart");
    player.Press("Pay");
    InspectPanel(*ui.cartNoCashPanel);
    player.Press("Close");

    for (int dish = 0; dish < Dish::count; ++dish) {
        ui.EnablePanelRecipe(dish);
        InspectPanel(*ui.recipePanel);
    }
    PlayerDataManager::instance->UpdatePlayerLevel();
    const auto longest = [](const std::vector<std::string>& texts) {
        // Compares bytes, not letters or drawn width, so an accented letter counts for more than a
        // plain one. The list must not be empty.
        return std::ranges::max(texts, {}, &std::string::size);
    };
    const CustomerManager& customers = *CustomerManager::instance;
    ui.UpdatePlayerRating(4, 94,
                          longest(customers.DishRatingsComents) + " and " + longest(customers.TimlyRatingComents));
    // Switched on by hand, since after a rating opens this button appears only with a delay.
    ui.noThanksButton->SetActive(true);
    for (SceneObject* panel :
         {ui.levelUpPanel, ui.orderRatingPanel, ui.menuPanel, ui.recipieRemoveConfermationPanel, ui.confermationPanel,
          ui.repicieCompletedPanel, ui.torvessaBuyPanel, ui.pausePanel, ui.settingPanel}) {
        InspectPanel(*panel);
    }
    ui.OnGameEnd();
    // The fields of the results are still hidden after 1.9 seconds.
    player.Wait(2.1f);
    Inspect("Results");
}

// Range leaves out its end, so the parameter runs from 0 to 4.
INSTANTIATE_TEST_SUITE_P(Languages, HudLayoutTest, testing::Range(0, kLanguages));

}  // namespace
}  // namespace ember
