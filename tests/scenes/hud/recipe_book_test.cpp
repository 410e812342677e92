/*
 * Follows dishes through the recipe book: reading a page, cooking the dish, adding it to the menu
 * and taking it off again. The tests press the book's buttons and compare the messages and the
 * objective with the menu and the followed dish held by the managers. At most one dish is followed
 * at a time, and its recipe must survive whatever is done with other dishes.
 */
#include "game/business/recipes/receipy_manager.h"
#include "game/core/game_manager.h"
#include "game/kitchen/kitchen_inventory.h"
#include "scenes/hud/hud_test.h"

namespace ember {
namespace {

class RecipeBookTest : public HudTest {
protected:
    static const std::vector<int>& Menu() { return KitchenInventory::instance->kitchenData.kitchenMenu; }
    // The dish being cooked, or Dish::none when there is none.
    static int Followed() { return ReceipyManager::instance->currentReceipyIndex; }

    void OpenPage(int dish) {
        player.Press("RecipeBook");
        // Tabs are named by the dish's number, so dish 3 is behind "Tab3".
        player.Press("Tab" + std::to_string(dish));
    }

    void Add(int dish) {
        player.Wait(2);  // The last message is over.
        OpenPage(dish);
        player.Press("AddToMenu");
    }
};

TEST_F(RecipeBookTest, OnlyTheFirstOpeningIsFreeOfAdverts) {
    player.acceptsAdverts = true;
    StartGame();
    EXPECT_FALSE(PressBringsAdvert("RecipeBook"));
    player.Press("Close");
    EXPECT_TRUE(PressBringsAdvert("RecipeBook"));
}

TEST_F(RecipeBookTest, ALockedPageCanBeReadAndIsOfferedFromTheLevelUp) {
    // One level short of the dish, so that the next level-up unlocks it.
    StartGame({.player = {.responsibilityPoints = 225, .playerLevel = 4}});
    OpenPage(Dish::tikka);
    EXPECT_TRUE(Ui().panels[Dish::tikka].lockedNote->IsShown());
    EXPECT_EQ(Ui().buttons[Dish::tikka].background->sprite, Ui().clickedSprite);
    EXPECT_NE(Ui().buttons[Dish::kebab].background->sprite, Ui().clickedSprite);
    EXPECT_FALSE(player.CanPress("AddToMenu"));

    // The page stays open meanwhile, so its add button has to appear without the page being opened
    // again.
    PlayerDataManager::instance->UpdatePlayerLevel();
    EXPECT_TRUE(Ui().panels[Dish::tikka].addButton->IsShown());
    EXPECT_EQ(TextOf(*Ui().DishName), "Chicken Tikka");
    EXPECT_TRUE(Ui().redDot->IsShown());
    player.Press("LevelUpAdd");
    player.Press("StartCooking");
    EXPECT_EQ(Followed(), Dish::tikka);
    EXPECT_FALSE(Ui().redDot->IsShown());

    // Another level-up, to level 6, must not bring the red dot back.
    PlayerDataManager::instance->UpdatePlayerLevel();
    EXPECT_EQ(Ui().CurrentLevelText->Text(), "Level:6");
    EXPECT_FALSE(Ui().redDot->IsShown());
}

TEST_F(RecipeBookTest, OnlyAddingTheFollowedDishEndsItsRecipe) {
    // The kebab counts as already made, so it can go straight onto the menu; the salad has to be
    // cooked first.
    StartGame({.player = {.playerLevel = 2, .menuItems = {Dish::kebab}}});
    Add(Dish::salad);
    EXPECT_EQ(Message(), "You want to make this dish");
    player.Press("StartCooking");
    const std::string firstStep = GameManager::instance->menuItems[Dish::salad].receipySteps[0].stepHeading;

    // While the salad is being cooked, an unmade dish is refused, a made one is added, and the
    // same one again is reported as a duplicate. None of the three may move the salad's recipe
    // from its first step.
    for (const auto& [dish, answer] : {std::pair{Dish::bread, "Dish is in making"},
                                       {Dish::kebab, "Dish Added"},
                                       {Dish::kebab, "Dish Already Added"}}) {
        Add(dish);
        EXPECT_EQ(Message(), answer);
        EXPECT_EQ(Followed(), Dish::salad);
        EXPECT_EQ(Objective(), firstStep);
    }

    PlayerDataManager::instance->ReadyMenuItems(Dish::salad);
    player.Press("AddFinishedDish");
    EXPECT_EQ(Followed(), Dish::none);
    EXPECT_EQ(Objective(), "Change Shop Sign To Open");

    Ui().repicieCompletedPanel->SetActive(true);  // With no dish followed.
    player.Press("AddFinishedDish");
    // The second press added nothing: the dishes stand once each, in the order they were added.
    EXPECT_EQ(Menu(), (std::vector<int>{Dish::kebab, Dish::salad}));
}

TEST_F(RecipeBookTest, ADishLeavesTodaysMenuOnlyOnceConfirmedAndCanComeBack) {
    StartGame(Veteran({Dish::coffee, Dish::kebab}));
    player.Press("TodaysMenu");
    EXPECT_FALSE(Ui().noItemText->IsShown());
    // The number picks among buttons of the same name, here the kebab's. Cancelling must leave it
    // on the menu, which the check after removing the coffee confirms.
    player.Press("Remove", 1);
    player.Press("Cancel");
    player.Press("Remove", 0);
    player.Press("Confirm");
    EXPECT_EQ(Menu(), std::vector<int>{Dish::kebab});
    player.Press("Remove");
    player.Press("Confirm");
    EXPECT_TRUE(Ui().noItemText->IsShown());

    player.Press("Close");
    // A removed dish is still a made one, so it returns without being cooked again and takes the
    // first slot.
    Add(Dish::kebab);
    player.Press("TodaysMenu");
    const MenuSlot& slot = Ui().pinedMenuItems[0];
    EXPECT_TRUE(slot.object->IsShown());
    EXPECT_EQ(slot.name->Text(), "Kebab");
    EXPECT_EQ(slot.price->Text(), "25");
    EXPECT_FALSE(Ui().noItemText->IsShown());
}

}  // namespace
}  // namespace ember
