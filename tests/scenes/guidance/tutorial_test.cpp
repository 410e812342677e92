/*
 * Plays the tutorial through the simulated player and checks how it guides, locks, resumes and
 * finishes. PlayTo begins at step 0 and lets FollowTutorial reach the wanted step, after which the
 * Expect helpers compare the live panels, triggers, locks and settings with it. Two parameterised
 * tests break off at each step, by a relaunch or a restart, and play on to the end. The others
 * cover the box errand, skipping ahead and the blinking foot marks.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/business/shops/shop.h"
#include "game/core/door_open.h"
#include "game/core/settings.h"
#include "game/interface/tutorial_manager.h"
#include "game/kitchen/items/box.h"
#include "scenes/guidance/pointers.h"
#include "support/game_test.h"

namespace ember {
namespace {

using testing::HasSubstr;

// Looked up at each call, because a reference kept across a relaunch would belong to the earlier
// launch.
TutorialManager& Tutorial() {
    return *TutorialManager::instance;
}

Box& GroceryBox() {
    return *Tutorial().firstShop->cartBoxRef;
}

class TutorialTest : public GameTest {
protected:
    // Plays the earlier steps instead of starting at a saved number, so the game holds what those
    // steps leave behind.
    void PlayTo(int step) {
        StartGame({.tutorialStep = 0});
        FollowTutorial(player, step);
    }

    // Passing TutorialStep::count means that the tutorial is over, and then no panel or trigger
    // may be shown.
    static void ExpectOnlyStepShown(int current) {
        EXPECT_EQ(Tutorial().instructionCounter, current);
        for (int step = 0; step < TutorialStep::count; ++step) {
            const TutorialTasks& task = Tutorial().tutorialTask[step];
            EXPECT_EQ(task.pointingHandPanel->IsShown(), step == current) << step;
            // Not every step needs a trigger, so a null one passes.
            EXPECT_TRUE(!task.trigger || task.trigger->IsShown() == (step == current)) << step;
        }
    }

    static void ExpectLocked(bool locked) {
        // With an empty list the loops below would check nothing and still pass.
        ASSERT_FALSE(Tutorial().lockBeforeTutorialItems.empty() || Tutorial().shopLockedDoors.empty());
        for (const SceneObject* tool : Tutorial().lockBeforeTutorialItems) {
            EXPECT_EQ(tool->Get<InteractableObjects>().IsKeptFromAim(), locked) << tool->name;
        }
        for (const DoorOpen* door : Tutorial().shopLockedDoors) EXPECT_EQ(door->isLock, locked);
    }

    /// Each line says one sentence, unless an open panel hides it, and a hand or an arrow shows where to go or tap.
    /// No card hides the name of what the player aims at.
    void ExpectToShowTheWay(int step) {
        player.Wait(0.3f);  // The card has popped up.
        const TutorialTasks& task = Tutorial().tutorialTask[step];
        SceneObject& aimed = player.Find("AimedName");
        // A shown trigger is enough to point the way. Without one, the panel needs a visible hand
        // or turn pointer.
        bool points = task.trigger && task.trigger->IsShown();
        task.pointingHandPanel->ForEachInSubtree([&](const SceneObject& object) {
            if (!object.IsShown()) return;
            points = points || object.TryGet<HandPointer>() || object.TryGet<TurnPointer>();
            if (object.name == "Card" && aimed.IsShown()) {
                EXPECT_FALSE(object.Get<Widget>().ScreenRect().Overlaps(aimed.Get<Widget>().ScreenRect()));
            }
            if (object.Parent()->name == "Words") {
                // The pattern must match the whole text: "Open the door." passes, while "Go in.
                // Tap it." fails at its first full stop.
                EXPECT_THAT(object.Get<Label>().Text(), testing::MatchesRegex("[^.!?]+[.!?]"));
            }
        });
        EXPECT_TRUE(points);
    }

    /// All that the tutorial says just now.
    std::string Advice() {
        // One frame lets the labels catch up with what the player has just done. An empty result
        // means that no label is shown.
        player.Step();
        std::string words;
        Tutorial().Object().ForEachInSubtree([&](const SceneObject& object) {
            if (const Label* label = object.TryGet<Label>(); label && object.IsShown()) words += label->Text();
        });
        return words;
    }

    // An open panel can cover the controls, so panels are closed until none offers Close, and
    // Pause comes after that.
    void Restart() {
        while (player.CanPress("Close")) player.Press("Close");
        player.Press("Pause");
        player.Press("Restart");
        WaitForGame(player);
    }

    // Continues from whichever step the game is at. A stock of exactly one meat shows that an
    // interruption neither lost the purchase nor doubled it.
    void ExpectToFinish() {
        FollowTutorial(player, TutorialStep::count);
        EXPECT_TRUE(Setting::tutorialDone.IsOn());
        EXPECT_EQ(ReceipyManager::instance->currentReceipyIndex, Dish::kebab);
        EXPECT_TRUE(GroceryBox().inKitchen);
        EXPECT_EQ(StockOf(ItemId::meat), 1);
    }
};

TEST_F(TutorialTest, ShowsOneStepAtATimeAndUnlocksTheTownAtTheEnd) {
    PlayTo(0);
    ExpectLocked(true);
    // Reports a step that is not the current one. The first pass of the loop still expects step 0,
    // so this must change nothing.
    Tutorial().OnCompleteTutorialTask(TutorialStep::aimAtMeat);
    for (int step = 0; step < TutorialStep::count; ++step) {
        SCOPED_TRACE(step);
        ExpectOnlyStepShown(step);
        EXPECT_EQ(Setting::tutorialStep.Get(), step);
        EXPECT_EQ(Tutorial().intractIcon->Object().Get<Animator>().IsEnabled(), step == TutorialStep::takeMeat);
        EXPECT_EQ(Tutorial().nextHalftFootMarks->IsShown(), step == TutorialStep::enterShop);
        ExpectToShowTheWay(step);
        FollowTutorial(player, step + 1);
        // Finishing step 0 reports Tutorial_1, and so on. The last step has no successor and so
        // reports nothing.
        EXPECT_EQ(TimesReported("Tutorial_" + std::to_string(step + 1)), step + 1 < TutorialStep::count ? 1 : 0);
    }
    ExpectOnlyStepShown(TutorialStep::count);
    ExpectLocked(false);
    EXPECT_EQ(player.Find("Objective").Get<Widget>().opacity, 1);

    // The end of the tutorial has to be saved too: after a new launch there is no advice and
    // nothing is locked again.
    Relaunch();
    EXPECT_EQ(Advice(), "");
    ExpectLocked(false);
}

class InterruptedTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(InterruptedTutorialTest, CanBeFinishedAfterAQuit) {
    PlayTo(GetParam());
    Relaunch();
    ExpectOnlyStepShown(GetParam());
    EXPECT_NE(Advice(), "");
    ExpectToFinish();
}

TEST_P(InterruptedTutorialTest, CanBeFinishedAfterARestart) {
    PlayTo(GetParam());
    Restart();
    ExpectOnlyStepShown(GetParam());
    ExpectToFinish();
}

// Range leaves out its upper bound, so the last interruption comes at the final step and not after
// the end.
INSTANTIATE_TEST_SUITE_P(Steps, InterruptedTutorialTest, testing::Range(0, static_cast<int>(TutorialStep::count)));

TEST_F(TutorialTest, TheBoxErrandSaysWhatIsMissingAndSurvivesAQuitAfterPaying) {
    PlayTo(TutorialStep::pickUpBox);
    EXPECT_EQ(Advice(), "") << "nothing lies over the open cart";
    player.Press("Close");
    EXPECT_THAT(Advice(), HasSubstr("Pay at"));
    // Goods that were not paid for do not outlast the quit, so the advice goes back to the empty
    // cart.
    Relaunch();
    EXPECT_THAT(Advice(), HasSubstr("cart is empty"));
    Buy(player, {ItemId::meat});

    Relaunch();
    EXPECT_THAT(Advice(), HasSubstr("pick it up"));
    // The paid box is back at the shop's spawn point, ready to be picked up.
    EXPECT_LT(glm::distance(GroceryBox().Object().Position(), Tutorial().firstShop->boxSpawnPoint->Position()), 0.1f);
    player.Tap(GroceryBox().Object());
    EXPECT_THAT(Advice(), HasSubstr("out to the street"));
    player.WalkTo("stall_doorstep");
    EXPECT_THAT(Advice(), HasSubstr("to your stall"));
    player.Throw();
    EXPECT_THAT(Advice(), HasSubstr("pick it up"));
    player.Wait(3);
    ExpectToFinish();
}

TEST_F(TutorialTest, TheButchersDoorSkipsOnlyTheFirstTwoSteps) {
    PlayTo(0);
    player.WalkTo("butcher_doorstep");
    ExpectOnlyStepShown(TutorialStep::enterShop);
    EXPECT_TRUE(Tutorial().footMarks.front()->IsShown());
    EXPECT_EQ(TimesReported("OnSkipTur"), 1);

    // Resuming beside the door, which reports before the tutorial starts; then resuming far away and passing it.
    FollowTutorial(player, TutorialStep::tapTill);
    for (const char* quitAt : {"butcher_doorstep", "home_doorstep"}) {
        player.WalkTo(quitAt);
        Relaunch();
        player.WalkTo("butcher_doorstep");
        // Passing the door again must not pull a later step back to enterShop, nor report a second
        // skip.
        ExpectOnlyStepShown(TutorialStep::tapTill);
        EXPECT_EQ(Setting::tutorialStep.Get(), TutorialStep::tapTill);
    }
    EXPECT_EQ(TimesReported("OnSkipTur"), 1);
}

TEST_F(TutorialTest, TheFootMarksBlinkInTurnForHalfOfEachSecond) {
    PlayTo(0);
    const std::vector<Ref<SceneObject>>& marks = Tutorial().footMarks;
    const auto isLit = [&](std::size_t mark) {
        return marks[mark % marks.size()]->Get<MeshRenderer>().OwnMaterial().color == Tutorial().blinkColor;
    };
    player.WaitUntil([&] { return isLit(1); }, 10, "the second mark");
    // A quarter second in, the samples fall in the middle of the lit and dark halves, away from
    // the moments of change.
    player.Wait(0.25f);
    // Runs past the last mark to see the order wrap: four marks would give turns 1 to 5, which
    // light marks 1, 2, 3, 0 and 1.
    for (std::size_t turn = 1; turn < marks.size() + 2; ++turn) {
        EXPECT_TRUE(isLit(turn) && !isLit(turn + 1)) << turn;
        player.Wait(0.5f);
        EXPECT_FALSE(isLit(turn) || isLit(turn + 1)) << turn;
        player.Wait(0.5f);
    }
}

}  // namespace
}  // namespace ember
