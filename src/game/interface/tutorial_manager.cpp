/*
 * Runs the tutorial as a counter that moves forward one step at a time. StartTutorial enters the
 * stored step, and the game then reports finished steps to OnCompleteTutorialTask, which hides the
 * old step, stores the next and enters it, or finishes after the last. Two steps are detected
 * here: leaving the starting area, by a trigger volume, and looking around, by a ray cast each
 * frame. The foot marks blink on timers of their own, whatever the step.
 */
#include "game/interface/tutorial_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"
#include "game/business/shops/shop.h"
#include "game/core/door_open.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/interactable_objects.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

constexpr float kLookAroundReach = 15;
constexpr Color kUnlitMark{0, 0, 0, 1};

// Stops at the first item with a count above 0; an empty stock gives false.
bool HasGoodsInStock() {
    for (const auto& [id, count] : KitchenInventory::instance->kitchenBuyableItems) {
        if (count > 0) return true;
    }
    return false;
}

}  // namespace

void TutorialManager::OnCreate() {
    instance = this;
    for (int step = 0; step < TutorialStep::count; ++step) ShowStep(step, false);
    // renderers, isBlinking and blinkTimers run parallel to footMarks: one index means the same
    // mark in all four.
    for (const SceneObject* mark : footMarks) renderers.emplace_back(mark->Get<MeshRenderer>());
    isBlinking.resize(footMarks.size());
    blinkTimers.resize(footMarks.size());
    ratingPanelTutorial->SetActive(false);
    if (!Setting::tutorialDone.IsOn()) SetItemsLocked(true);
}

void TutorialManager::StartTutorial() {
    SetItemsLocked(true);  // Again, because the kitchen switches its first tray on when it starts.
    // Finishing stores 13, one past the last step, so the limit keeps the index inside
    // tutorialTask: 13 enters step 12, chooseDish.
    EnterStep(std::min(Setting::tutorialStep.Get(), TutorialStep::count - 1));
    // The marks are normally switched on as lookAround ends, which a player who resumes at
    // enterShop has already passed.
    if (instructionCounter == TutorialStep::enterShop) ShowFootMarks();
    // The box starts every load in the kitchen, where it cannot be picked up.
    if (instructionCounter == TutorialStep::placeBox ||
        (instructionCounter == TutorialStep::pickUpBox && HasGoodsInStock())) {
        firstShop->PutOutBox();
    }
}

void TutorialManager::OnCompleteTutorialTask(int step) {
    // A repeated report no longer matches, since the counter has moved on. The range check covers
    // the two resting values that could match, -1 before the start and 13 after the end, neither
    // of which has an entry in tutorialTask.
    if (step != instructionCounter || step < 0 || step >= TutorialStep::count) return;
    const int next = step + 1;
    ShowStep(step, false);
    // Stored before the next step is entered, so a player who quits during that step resumes
    // there.
    Setting::tutorialStep.Set(next);
    if (next == TutorialStep::count) return Finish();
    EnterStep(next);
    ReportEvent(fmt::format("Tutorial_{}", next), "Tutorial");
}

void TutorialManager::EnterStep(int step) {
    instructionCounter = step;
    castRayForLookAround = step == TutorialStep::lookAround;
    ShowStep(step, true);
    intractIcon->Object().Get<Animator>().SetEnabled(step == TutorialStep::takeMeat);
    // Resets the icon's colour, as an animator that has been switched off will not do it.
    if (step != TutorialStep::takeMeat) intractIcon->color = Color(1);
}

void TutorialManager::ShowStep(int step, bool show) {
    const TutorialTasks& task = tutorialTask[step];
    task.pointingHandPanel->SetActive(show);
    if (task.trigger) task.trigger->SetActive(show);
}

void TutorialManager::Finish() {
    LogDeveloper("Finished Tutorial");
    // Moves the counter past the last step, so that late reports are ignored.
    instructionCounter = TutorialStep::count;
    SetItemsLocked(false);
    isTutorialEnd = true;
    GameController::instance->OnFinishTutorial();
    for (DoorOpen* door : shopLockedDoors) door->isLock = false;
}

void TutorialManager::SetItemsLocked(bool locked) {
    for (const SceneObject* item : lockBeforeTutorialItems) item->Get<InteractableObjects>().KeepFromAim(locked);
}

void TutorialManager::OnHoverOnMeat() {
    joystick->OnpointerUpTutorial();
    touchPad->DisbaleTouch();
}

void TutorialManager::OnPressSkipTutorialTwoPanels() {
    if (instructionCounter < TutorialStep::leaveHome || instructionCounter > TutorialStep::enterShop) return;
    // Relies on stale reports being ignored. From leaveHome both calls advance, from lookAround
    // only the second does, and from enterShop neither does; the marks are shown in all three
    // cases.
    OnCompleteTutorialTask(TutorialStep::leaveHome);
    OnCompleteTutorialTask(TutorialStep::lookAround);
    ShowFootMarks();
    ReportEvent("OnSkipTur", "OnSkipTur");
}

void TutorialManager::OnPressRatingTutorial() {
    ratingPanelTutorial->SetActive(false);
    Setting::ratingTipSeen.Set(true);
}

void TutorialManager::OnFrame(float dt) {
    if (castRayForLookAround) CastLookAroundRay();
    BlinkFootMarks(dt);
}

void TutorialManager::CastLookAroundRay() {
    const auto hit = App().Physics().Raycast(mainCamera->Position(), mainCamera->Forward(), kLookAroundReach);
    // Looking at anything else, or at nothing in reach, leaves the step open, and the ray is cast
    // again next frame. Completing the step clears castRayForLookAround.
    if (!hit || hit->object->tag != Tag::lookAround) return;
    touchPad->DisbaleTouch();
    ShowFootMarks();
    OnCompleteTutorialTask(TutorialStep::lookAround);
}

void TutorialManager::ShowFootMarks() {
    for (SceneObject* mark : footMarks) mark->SetActive(true);
    nextHalftFootMarks->SetActive(true);
}

// Lights the marks in turn, one at a time. With the default times mark 0 lights at 1 s and goes
// dark at 1.5 s, then mark 1 lights at 2 s. There must be at least one mark, because at() throws
// on an empty list.
void TutorialManager::BlinkFootMarks(float dt) {
    delayTimer += dt;
    if (delayTimer >= delayBetweenBlinks && !isBlinking.at(currentBlinkIndex)) {
        renderers[currentBlinkIndex]->OwnMaterial().color = blinkColor;
        isBlinking[currentBlinkIndex] = true;
        delayTimer = 0;
    }
    for (std::size_t mark = 0; mark < renderers.size(); ++mark) {
        // The timer grows only for a lit mark, as the || skips the addition for a dark one.
        if (!isBlinking[mark] || (blinkTimers[mark] += dt) < blinkDuration) continue;
        renderers[mark]->OwnMaterial().color = kUnlitMark;
        isBlinking[mark] = false;
        blinkTimers[mark] = 0;
        // Moves on only when the lit mark goes dark, so a blinkDuration longer than the delay
        // holds back the next mark instead of overlapping it. The last mark is followed by the
        // first.
        currentBlinkIndex = (currentBlinkIndex + 1) % renderers.size();
    }
}

// Walking in and out again does no harm: once leaveHome is over, the report is ignored.
void TutorialTriggerDetecter::OnTriggerExit(SceneObject& other) {
    if (other.tag == Tag::player) TutorialManager::instance->OnCompleteTutorialTask(TutorialStep::leaveHome);
}

}  // namespace ember
