/*
 * Checks how the steps of a dish get marked as completed and how the objective line moves along
 * them. The first fixture mostly calls the recipe manager directly and then reads the marks, which
 * live in the game manager's menuItems; reading wipes them, so one check does not disturb the
 * next. The second fixture plays the kebab by doing only what the objective line asks, breaks off
 * halfway through a reload given as a test parameter, and then cooks the dish to its end. Both
 * need a started game first, because the helpers go through its singletons.
 */
#include <algorithm>
#include <ostream>
#include <utility>

#include "game/business/recipes/receipy_manager.h"
#include "game/business/recipes/recipe_steps.h"
#include "game/core/environment_manager.h"
#include "game/core/game_manager.h"
#include "game/core/interactable_objects.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/items/grilled_item.h"
#include "game/kitchen/items/tray.h"
#include "game/kitchen/spots/indicator.h"
#include "playtest/cook.h"
#include "support/game_probes.h"

namespace ember {
namespace {

/// Every dish is unlocked, none has been cooked, and there is nothing in stock.
class RecipesTest : public GameTest {
protected:
    void SetUp() override { StartGame({.player = {.cash = 500, .playerLevel = 6}}); }

    static ReceipyManager& Recipes() { return *ReceipyManager::instance; }
    static MenuItems& DishAt(int dish) { return GameManager::instance->menuItems[dish]; }
    // The expected texts come from the loaded dish itself, so rewording a heading in the data does
    // not break these tests.
    static const std::string& Heading(int dish, int step) { return DishAt(dish).receipySteps[step].stepHeading; }

    // Replaces the whole stock rather than adding to it, with one unit of each id; an empty list
    // therefore empties the box.
    static void Stock(const std::vector<int>& goods) {
        Kitchen().kitchenBuyableItems.Clear();
        for (const int id : goods) Kitchen().kitchenBuyableItems[id] = 1;
    }
    /// Clears the marks as it reads them.
    static std::vector<int> TakeCompletedSteps(int dish) {
        std::vector<int> completed;
        for (int step = 0; step < std::ssize(DishAt(dish).receipySteps); ++step) {
            // The exchange hands back the old mark and leaves false behind. With steps 0 and 8
            // marked, the first call returns {0, 8} and a second one returns nothing. The list
            // always ascends, so it does not tell in which order the steps were completed.
            if (std::exchange(DishAt(dish).receipySteps[step].isCompleted, false)) completed.push_back(step);
        }
        return completed;
    }
};

TEST_F(RecipesTest, WhatIsAlreadyAtHandIsNotAskedFor) {
    using namespace ItemId;
    // The rows set one condition against another. Salad gets nothing from onion and tomato, but
    // steps 0 and 1 once the cucumber is there too, so a partly filled shopping list does not
    // count. Bread with the box away gets step 0 without step 1. Chops with only vinegar get step
    // 11, but not step 1, although the box is in the kitchen.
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
        // Taking the marks also clears them for the next row. Salad, coffee and chops come up
        // twice, and marks left by the first coffee row could otherwise show up in the second,
        // which expects none.
        EXPECT_EQ(TakeCompletedSteps(dish), completed) << DishAt(dish).itemName;
    }
}

TEST_F(RecipesTest, TheBoxAndTheTrayCompleteTheStepsOfTheDishFollowed) {
    // Row n belongs to dish number n, so the order must follow the dish numbers. A dish added
    // without a row would get an empty vector here, and the test would then expect no completed
    // step for it.
    const std::vector<int> completed[Dish::count] = {{7, 11}, {1, 8}, {1, 5}, {1, 5}, {1, 5}, {1, 8, 13}, {1, 12}};
    for (int dish = 0; dish < Dish::count; ++dish) {
        Recipes().SetCurrentReceipy(dish);
        // The empty box comes first: bringing it must leave no mark, which shows that the marks
        // found further down depend on what is in it.
        Stock({});
        Recipes().OnPlaceBox();
        EXPECT_TRUE(TakeCompletedSteps(dish).empty()) << "the box was empty";
        Stock(DishAt(dish).ingredients);
        Recipes().OnPlaceBox();
        Recipes().OnPlaceTray();
        // Both calls are judged together, as the marks are read only once after them: one list
        // holds the steps of the box and of the tray.
        EXPECT_EQ(TakeCompletedSteps(dish), completed[dish]) << DishAt(dish).itemName;
    }
}

TEST_F(RecipesTest, TheObjectiveFollowsTheStepsAndPassesThoseDoneEarly) {
    using namespace MachineDishStep;
    ChooseDish(player, Dish::bread);
    // Juice is not the dish being followed, so the line must not react. The mark is still kept on
    // the juice, as the last check of this test shows.
    Recipes().OnCompleteStep(Dish::juice, buy);
    // Completed ahead of its turn. The line stays at buy for now, and later goes from bringBox to
    // run without stopping at container.
    Recipes().OnCompleteStep(Dish::bread, container);
    EXPECT_EQ(Objective(), Heading(Dish::bread, buy));
    Buy(player, {ItemId::wheat});
    EXPECT_EQ(Objective(), Heading(Dish::bread, bringBox));
    BringBoxHome(player);
    // Dish::none stands for whichever dish is being followed, here the bread.
    Recipes().OnCompleteStep(Dish::none, ingredient);
    EXPECT_EQ(Objective(), Heading(Dish::bread, run));

    // The tray is picked up, put on its spot and picked up again. Putting it down completes its
    // step early, and taking it away must open the step again, so the line stops at tray after run
    // instead of passing it.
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
    // Fills the hand, so the knife cannot be taken in the rows below and the message about a full
    // hand is expected each time.
    player.Tap("tray_0");
    const struct {
        int followed;
        std::vector<int> tikka, chops;
    } cases[] = {
        {Dish::tikka, {TikkaStep::takeKnife}, {}}, {Dish::chops, {}, {ChopsStep::takeKnife}}, {Dish::kebab, {}, {}}};
    for (const auto& [followed, tikka, chops] : cases) {
        SCOPED_TRACE(DishAt(followed).itemName);
        Recipes().SetCurrentReceipy(followed);
        // Blanks the message left by the previous row; otherwise the check below could pass on the
        // old text.
        Ui().instructionsText->UpdateText("");
        cleaver.OnInteract();
        EXPECT_EQ(Message(), "ITEM ALREADY PICKED");
        EXPECT_EQ(TakeCompletedSteps(Dish::tikka), tikka);
        EXPECT_EQ(TakeCompletedSteps(Dish::chops), chops);
    }
}

TEST_F(RecipesTest, FinishingTheDishEndsItsRecipeOnceWhicheverStepsWereLeftOut) {
    ChooseDish(player, Dish::coffee);
    // Another dish becoming ready does not end the recipe being followed: the line stays at the
    // first step of the coffee.
    PlayerDataManager::instance->ReadyMenuItems(Dish::juice);
    EXPECT_EQ(Objective(), Heading(Dish::coffee, MachineDishStep::buy));

    // None of the coffee's steps has been completed at this point; the finished dish alone ends
    // the recipe.
    PlayerDataManager::instance->ReadyMenuItems(Dish::coffee);
    EXPECT_EQ(Objective(), "Change Shop Sign To Open");
    // Asserted rather than expected, because the button pressed next belongs to this panel.
    ASSERT_TRUE(Ui().repicieCompletedPanel->IsShown());
    player.Press("AddFinishedDish");
    EXPECT_EQ(Kitchen().kitchenData.kitchenMenu, std::vector<int>{Dish::coffee});

    // The recipe is over, so a second coffee must not bring the panel back, and a late step must
    // leave no mark, whether it names the coffee or comes with Dish::none.
    PlayerDataManager::instance->ReadyMenuItems(Dish::coffee);
    Recipes().OnCompleteStep(Dish::coffee, MachineDishStep::buy);
    Recipes().OnCompleteStep(Dish::none, MachineDishStep::buy);
    EXPECT_FALSE(Ui().repicieCompletedPanel->IsShown());
    EXPECT_TRUE(TakeCompletedSteps(Dish::coffee).empty());
}

/// A way in which the kitchen is built anew within one run, and all that the player made in it is gone.
struct Reload {
    // Doubles as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    void (*reload)(Player& player);
};

// GoogleTest finds this by argument-dependent lookup and uses it in its messages; without it, the
// parameter would be printed as raw bytes.
void PrintTo(const Reload& reload, std::ostream* out) {
    *out << reload.name;
}

void RestartFromThePause(Player& player) {
    player.Press("Pause");
    player.Press("Restart");
    WaitForGame(player);
}

// With 0.1 seconds left and 0.5 waited, the day is over before the player goes home. The clock is
// cut short only after the stall has opened.
void PlayOnToTheNextDay(Player& player) {
    OpenStall(player);
    EnvironmentManager::instance->gameTimer = 0.1f;  // Seconds left of the day.
    player.Wait(0.5f);
    GoHome(player);
    player.Press("Replay");
    WaitForGame(player);
}

/// A player who has learnt the salad, never the kebab, and has meat for one in the kitchen.
class InterruptedKebabTest : public GameTest, public testing::WithParamInterface<Reload> {
protected:
    static constexpr float kStepPatience = 6;    ///< Seconds for the line to move on once a step is done.
    static constexpr float kGrillPatience = 60;  ///< Seconds for the kebab to cook.

    void SetUp() override {
        StartGame({.player = {.playerLevel = 1, .menuItems = {Dish::salad}}, .kitchen = {R"({"1":1})", {Dish::salad}}});
    }

    static const std::vector<ReceipyStep>& Steps() {
        return GameManager::instance->menuItems[Dish::kebab].receipySteps;
    }

    // Turns the text on the line back into a step number. The search stops at the first match, so
    // two steps with the same heading would both be taken for the earlier one.
    int StepOnTheLine() const {
        const std::string line = Objective();
        const auto step = std::ranges::find(Steps(), line, &ReceipyStep::stepHeading);
        // Without this check, an unknown text would yield the number of steps, an index one past
        // the last step.
        player.Require(step != Steps().end(), "a step of the kebab on the objective line, not \"" + line + '"');
        return static_cast<int>(step - Steps().begin());
    }

    /// Does what the objective line asks and nothing else, until it asks for `until` or the kebab is done.
    void FollowTheLine(int until = KebabStep::count) {
        // The panel is looked at before the line, because the line no longer names a step once the
        // dish is finished and StepOnTheLine would fail. The default for `until` matches no step,
        // so the loop then runs to the end of the dish.
        while (!Ui().repicieCompletedPanel->IsShown()) {
            const int step = StepOnTheLine();
            // Leaves before the step is carried out, so the caller finds the kitchen just as the
            // step before left it.
            if (step == until) return;
            const std::string& asked = Steps()[step].stepHeading;
            const Player::Goal goal(player, "do as the objective line says: " + asked);
            Do(step);
            // A changed text is the only sign that the step counted, so neighbouring steps need
            // different headings; with equal ones this wait would run out.
            player.WaitUntil([&] { return Objective() != asked; }, kStepPatience, "the line to move on");
        }
    }

    /// What a player makes of the step's heading, with the kitchen's spots showing where each thing goes.
    void Do(int step) {
        using namespace KebabStep;
        // Looked up on every call, since a reload builds the kitchen anew and a reference kept
        // from before would dangle.
        GrilledItem& skewer = player.Find("kebab_skewer_0").Get<GrilledItem>();
        switch (step) {
            case takeMeat:
                // The first attempt finds the meat it starts with; the second buys some only if
                // the reload has left none.
                if (StockOf(ItemId::meat) == 0) Buy(player, {ItemId::meat});
                BringBoxHome(player);
                // The meat stays in the hand, which is what the next step, meatOnMincer, relies on
                // when it merely puts something down.
                return FetchFromBox(player, ItemId::meat);
            case meatOnMincer: return PutDown();
            // Both trips of the bowl are the same action here, because the spot is asked from the
            // bowl at that moment and not fixed in advance.
            case bowlAtMincer:
            case bowlToCounter: return Carry(player.Find("kebab_bowl"));
            case mince: {
                const SceneObject& mincer = player.Find("mincer");
                player.Tap(mincer);
                // The mincer is offered again once it has finished, so this stands for the mince
                // being ready.
                const auto& running = mincer.Get<InteractableObjects>();
                return player.WaitUntil([&] { return running.IsOffered(); }, kStepPatience, "the mince");
            }
            case salt: player.Tap("salt"); return player.Tap("kebab_bowl");
            case buyCoal: return Buy(player, {ItemId::coal});
            case bringBox: return BringBoxHome(player);
            case lightCoals: FetchFromBox(player, ItemId::coal); return PutDown();
            case skewerToBowl: return Carry(skewer.Object());
            case skewerOnGrill:
                // Nobody taps the skewer here: after the bowl it comes back to the hand by itself,
                // and it can be put down only when it has arrived.
                player.WaitUntil([&] { return skewer.IsHeld() && skewer.IsReady(); }, kStepPatience, "the skewer");
                return PutDown();
            case tray: return Carry(Kitchen().activeTray->trayRef->Object());
            case plateOnTray: return Carry(player.Find("kebab_plate_0"));
            case kebabOnPlate:
                player.WaitUntil([&] { return skewer.isKebabCooked; }, kGrillPatience, "the kebab to cook");
                return Carry(skewer.Object());
        }
    }

    /// On the spot that came up when it was taken.
    void PutDown() {
        // Held() is null for an empty hand and the next line dereferences it, so this has to come
        // first.
        player.Require(player.Held(), "something in the hand");
        player.Tap(player.Held()->CurrentSpot().Object());
    }

    void Carry(const SceneObject& item) {
        player.Tap(item);
        PutDown();
    }
};

TEST_P(InterruptedKebabTest, IsGuidedFromTheStartAgainAndCanBeFinishedByTheLineAlone) {
    ChooseDish(player, Dish::kebab);
    FollowTheLine(KebabStep::bowlToCounter);  // The mince is in its bowl.

    GetParam().reload(player);
    EXPECT_EQ(ReceipyManager::instance->currentReceipyIndex, Dish::none);
    ChooseDish(player, Dish::kebab);
    // The marks of the interrupted attempt must be gone as well; if they had survived, the line
    // would pass the early steps and ask for things that no longer exist.
    EXPECT_EQ(StepOnTheLine(), KebabStep::takeMeat);
    FollowTheLine();
    // The loop ends with the completion panel still up, so the view is cleared before the menu is
    // read.
    player.ClearTheView();
    EXPECT_EQ(Kitchen().kitchenData.kitchenMenu, (std::vector<int>{Dish::salad, Dish::kebab}));
}

INSTANTIATE_TEST_SUITE_P(Reloads, InterruptedKebabTest,
                         testing::Values(Reload{"RestartFromThePause", RestartFromThePause},
                                         Reload{"PlayOnToTheNextDay", PlayOnToTheNextDay}),
                         [](const testing::TestParamInfo<Reload>& info) { return info.param.name; });

}  // namespace
}  // namespace ember
