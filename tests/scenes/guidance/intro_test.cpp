/*
 * Plays the opening cut scene as a player would and checks when it runs and how its text appears.
 * The first test relaunches the game around an unfinished and a finished viewing. The second
 * records the story text frame by frame and compares it with the prefixes it should have typed.
 */
#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/text/arabic.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/game_controller.h"
#include "game/interface/cut_scene_manager.h"
#include "game/interface/tutorial_manager.h"
#include "game/localization/localization_manager.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr int kUrdu = 4;

using IntroTest = GameTest;

TEST_F(IntroTest, PlaysUntilItHasBeenWatchedOnceAndThenHandsOverToTheTutorial) {
    Relaunch();
    player.WaitUntil([&] { return player.CanPress("IntroTap"); }, 10, "the first tap");
    player.Press("IntroTap");

    // One tap is not a full viewing, so the intro must begin again. That is why the first tap is
    // reported twice below and the other four once.
    Relaunch();
    const CutSceneManager& intro = *CutSceneManager::instance;
    ASSERT_TRUE(intro.isPlayingScene);
    EXPECT_EQ(&Camera::Active()->Object(), intro.secondCamera.Get());
    EXPECT_FALSE(player.CanPress("Pause"));
    for (const TutorialTasks& task : TutorialManager::instance->tutorialTask) {
        EXPECT_FALSE(task.pointingHandPanel->IsShown());
    }
    WatchIntro(player);
    for (int tap = 1; tap <= 5; ++tap) EXPECT_EQ(TimesReported("Tap_CutScn_" + std::to_string(tap)), tap == 1 ? 2 : 1);
    EXPECT_EQ(&Camera::Active()->Object(), GameController::instance->MainCamera.Get());
    EXPECT_EQ(TutorialManager::instance->instructionCounter, TutorialStep::leaveHome);

    Relaunch();
    EXPECT_FALSE(CutSceneManager::instance->isPlayingScene);
    EXPECT_TRUE(player.CanPress("Pause"));
}

TEST_F(IntroTest, TypesATranslatedSentenceByWholeCharactersAndOffersTheTapASecondLater) {
    LaunchToMenu(player, kUrdu);
    PressPlay(player);
    const CutSceneManager& intro = *CutSceneManager::instance;
    player.WaitUntil([&] { return player.CanPress("IntroTap"); }, 10, "the first tap");

    std::vector<std::string> shown;
    double lastChange = 0;
    // Keeps a text only when it differs from the last one, so shown lists the changes in order and
    // lastChange is the time of the latest.
    session.afterFrame = [&] {
        if (!shown.empty() && shown.back() == intro.storyText->Text()) return;
        shown.push_back(intro.storyText->Text());
        lastChange = session.Seconds();
    };
    player.Press("IntroTap");
    EXPECT_FALSE(intro.continueText->IsShown());
    player.WaitUntil([&] { return intro.continueText->IsShown(); }, 10, "the second tap");
    EXPECT_NEAR(session.Seconds() - lastChange, 1.05, 0.05);

    const std::string_view sentence = LocalizationManager::instance->LocalizeText(intro.instructions[1].instruction);
    std::vector<std::string> prefixes;
    for (std::size_t typed = 0; typed <= CharacterCount(sentence); ++typed) {
        // Each prefix is shaped afresh, because an Arabic letter's form depends on its neighbours.
        prefixes.push_back(ShapeArabic(FirstCharacters(sentence, typed), true, false));
    }
    // Recording began while the first sentence was still up. Typing starts from an empty text, so
    // whatever came before that is dropped.
    shown.erase(shown.begin(), std::ranges::find(shown, ""));
    EXPECT_EQ(shown, prefixes);
}

}  // namespace
}  // namespace ember
