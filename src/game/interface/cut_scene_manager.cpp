/*
 * Runs the intro as an exchange between a timeline and a typing routine. Timeline signals pause
 * the scene, PlayInstruction types a sentence, and OnFrame offers the tap once both are done. The
 * tap resumes the timeline and at once starts typing the next sentence, so a later signal may only
 * need to pause.
 */
#include "game/interface/cut_scene_manager.h"

#include <fmt/core.h>

#include "engine/animation/timeline.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/game_controller.h"
#include "game/core/shortcuts.h"
#include "game/localization/arabic_fix.h"
#include "game/localization/localization_manager.h"

namespace ember {
namespace {

constexpr float kReadingSeconds = 1;

}  // namespace

void CutSceneManager::OnStart() {
    secondCamera->SetActive(false);
    Object().Get<Canvas>().SetEnabled(false);
    OfferTap(false);
    OnHideInstruction();
}

void CutSceneManager::ShowTutorial() {
    Object().Get<Canvas>().SetEnabled(true);
    secondCamera->SetActive(true);
    timelineDirector->Play();
    isPlayingScene = true;
}

void CutSceneManager::OnStartInstructions() {
    OnUpdateInstructions();
    StartRoutine(PlayInstruction());
}

void CutSceneManager::OnUpdateInstructions() {
    timelineDirector->Pause();
    scenePaused = true;
}

void CutSceneManager::OnHideInstruction() {
    storyText->SetText("");
}

Routine CutSceneManager::PlayInstruction() {
    OnHideInstruction();
    // With no sentence left, instructionDisplayed stays false, so OnFrame offers no further tap.
    if (instructionCounter >= instructions.size()) co_return;
    const std::string text(LocalizationManager::instance->TranslationOr(instructions[instructionCounter].instruction));
    // The bound is inclusive so that the full text is shown: three characters take four steps,
    // from none to all three.
    for (std::size_t typed = 0; typed <= CharacterCount(text); ++typed) {
        ArabicFix::Show(storyText->Object(), FirstCharacters(text, typed));
        co_await WaitSeconds(textTypingDelay);
    }
    co_await WaitSeconds(kReadingSeconds);
    instructionDisplayed = true;
    ++instructionCounter;
}

void CutSceneManager::OnFrame(float) {
    // Typing and pausing can finish in either order, so the tap waits for both flags.
    if (!isPlayingScene || !instructionDisplayed || !scenePaused) return;
    // Clearing both makes the next tap wait for a new sentence and a new pause.
    instructionDisplayed = scenePaused = false;
    OfferTap(true);
}

void CutSceneManager::OfferTap(bool offer) {
    cutSceneTapPanel->interactable = offer;
    continueText->SetActive(offer);
}

void CutSceneManager::OnTapToContinue() {
    timelineDirector->Resume();
    OfferTap(false);
    StartRoutine(PlayInstruction());
    // The counter already went up when the sentence was finished, so the tap after the first one
    // reports Tap_CutScn_1.
    ReportEvent(fmt::format("Tap_CutScn_{}", instructionCounter), "Tap_CutScn");
}

void CutSceneManager::OnFinishCutScene() {
    Object().Get<Canvas>().SetEnabled(false);
    GameController::instance->OnFinishCutScene();
    secondCamera->SetActive(false);
    isPlayingScene = false;
}

}  // namespace ember
