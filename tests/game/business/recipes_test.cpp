#include <utility>

#include "game/business/recipes/receipy_manager.h"
#include "game/business/recipes/recipe_steps.h"
#include "game/core/game_manager.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/spots/indicator.h"
#include "support/game_probes.h"

namespace ember {
namespace {

/// Every dish is unlocked, none has been cooked, and there is nothing in stock.
class RecipesTest : public GameTest {
protected:
    void SetUp() override { StartGame({.player = {.cash = 500, .playerLevel = 6}}); }

    static ReceipyManager& Recipes() { return *ReceipyManager::instance; }
    static MenuItems& DishAt(int dish) { return GameManager::instance->menuItems[dish]; }
    static const std::string& Heading(int dish, int step) { return DishAt(dish).receipySteps[step].stepHeading; }

    static void Stock(const std::vector<int>& goods) {
        Kitchen().kitchenBuyableItems.Clear();
        for (const int id : goods) Kitchen().kitchenBuyableItems[id] = 1;
    }
    /// Clears the marks as it reads them.
    static std::vector<int> TakeCompletedSteps(int dish) {
        std::vector<int> completed;
        for (int step = 0; step < std::ssize(DishAt(dish).receipySteps); ++step) {
            if (std::exchange(DishAt(dish).receipySteps[step].isCompleted, false)) completed.push_back(step);
        }
        return completed;
    }
};

TEST_F(RecipesTest, WhatIsAlreadyAtHandIsNotAskedFor) {
    using namespace ItemId;
    const struct {
        int dish;
        std::vector<int> stock;
        bool boxInKitchen;
        std::vector<int> completed;
    } cases[] = {
        {Dish::kebab, {meat, coal}, true, {}},
        {Dish::salad, {onion, tomato}, true, {}},
        {Dish::salad, {onion, cucumber, tomato}, true, {0, 1}},
        {Dish::bread, {wheat}, false, {0}},
        {Dish::juice, {orange}, true, {0, 1}},
        {Dish::coffee, {coffeeBeans}, true, {0, 1}},
        {Dish::coffee, {orange}, true, {}},
        {Dish::tikka, {chickenPieces, yogurt}, false, {0, 8}},
        {Dish::chops, {muttonChops, bbqSauce}, true, {0, 1, 10}},
        {Dish::chops, {vinegar}, true, {11}},
    };
    for (const auto& [dish, stock, boxInKitchen, completed] : cases) {
        Stock(stock);
        Kitchen().boxRefrence->inKitchen = boxInKitchen;
        DishAt(dish).CheckPreviosStepDone();
        EXPECT_EQ(TakeCompletedSteps(dish), completed) << DishAt(dish).itemName;
    }
}

TEST_F(RecipesTest, TheBoxAndTheTrayCompleteTheStepsOfTheDishFollowed) {
    const std::vector<int> completed[Dish::count] = {{7, 11}, {1, 8}, {1, 5}, {1, 5}, {1, 5}, {1, 8, 13}, {1, 12}};
    for (int dish = 0; dish < Dish::count; ++dish) {
        Recipes().SetCurrentReceipy(dish);
        Stock({});
        Recipes().OnPlaceBox();
        EXPECT_TRUE(TakeCompletedSteps(dish).empty()) << "the box was empty";
        Stock(DishAt(dish).ingredients);
        Recipes().OnPlaceBox();
        Recipes().OnPlaceTray();
        EXPECT_EQ(TakeCompletedSteps(dish), completed[dish]) << DishAt(dish).itemName;
    }
}

TEST_F(RecipesTest, TheObjectiveFollowsTheStepsAndPassesThoseDoneEarly) {
    using namespace MachineDishStep;
    ChooseDish(player, Dish::bread);
    Recipes().OnCompleteStep(Dish::juice, buy);
    Recipes().OnCompleteStep(Dish::bread, container);
    EXPECT_EQ(Objective(), Heading(Dish::bread, buy));
    Buy(player, {ItemId::wheat});
    EXPECT_EQ(Objective(), Heading(Dish::bread, bringBox));
    BringBoxHome(player);
    Recipes().OnCompleteStep(Dish::none, ingredient);
    EXPECT_EQ(Objective(), Heading(Dish::bread, run));

    player.Tap("tray_0");
    player.Tap(player.Held()->CurrentSpot().Object());
    player.Tap("tray_0");
    Recipes().OnCompleteStep(Dish::bread, run);
    EXPECT_EQ(Objective(), Heading(Dish::bread, tray)) << "the tray has been taken away again";
    player.Tap(player.Held()->CurrentSpot().Object());
    EXPECT_EQ(Objective(), Heading(Dish::bread, containerOnTray));
    EXPECT_EQ(TakeCompletedSteps(Dish::juice), std::vector<int>{buy});
}

TEST_F(RecipesTest, TheButchersKnifeReportsItsStepEvenToAHandTooFullToTakeIt) {
    auto& cleaver = player.Find("butcher_knife").Get<InteractableObjects>();
    player.Tap("tray_0");
    const struct {
        int followed;
        std::vector<int> tikka, chops;
    } cases[] = {
        {Dish::tikka, {TikkaStep::takeKnife}, {}}, {Dish::chops, {}, {ChopsStep::takeKnife}}, {Dish::kebab, {}, {}}};
    for (const auto& [followed, tikka, chops] : cases) {
        SCOPED_TRACE(DishAt(followed).itemName);
        Recipes().SetCurrentReceipy(followed);
        Ui().instructionsText->UpdateText("");
        cleaver.OnInteract();
        EXPECT_EQ(Message(), "ITEM ALREADY PICKED");
        EXPECT_EQ(TakeCompletedSteps(Dish::tikka), tikka);
        EXPECT_EQ(TakeCompletedSteps(Dish::chops), chops);
    }
}

TEST_F(RecipesTest, FinishingTheDishEndsItsRecipeOnceWhicheverStepsWereLeftOut) {
    ChooseDish(player, Dish::coffee);
    PlayerDataManager::instance->ReadyMenuItems(Dish::juice);
    EXPECT_EQ(Objective(), Heading(Dish::coffee, MachineDishStep::buy));

    PlayerDataManager::instance->ReadyMenuItems(Dish::coffee);
    EXPECT_EQ(Objective(), "Change Shop Sign To Open");
    ASSERT_TRUE(Ui().repicieCompletedPanel->IsShown());
    player.Press("AddFinishedDish");
    EXPECT_EQ(Kitchen().kitchenData.kitchenMenu, std::vector<int>{Dish::coffee});

    PlayerDataManager::instance->ReadyMenuItems(Dish::coffee);
    Recipes().OnCompleteStep(Dish::coffee, MachineDishStep::buy);
    Recipes().OnCompleteStep(Dish::none, MachineDishStep::buy);
    EXPECT_FALSE(Ui().repicieCompletedPanel->IsShown());
    EXPECT_TRUE(TakeCompletedSteps(Dish::coffee).empty());
}

}  // namespace
}  // namespace ember
