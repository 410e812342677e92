#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class DoorOpen;
class Image;
class Joystick;
class LookPad;
class MeshRenderer;
class Shop;

namespace TutorialStep {
enum : int {
    leaveHome,
    lookAround,
    enterShop,
    aimAtMeat,
    takeMeat,
    aimAtTill,
    tapTill,
    pickUpBox,
    placeBox,
    boxPlaced,
    readObjective,
    openRecipeBook,
    chooseDish,
    count
};
}

/// What is shown only while one step is the current one.
struct TutorialTasks {
    Ref<SceneObject> trigger;  ///< In the world: a trigger volume or an arrow, if the step has one.
    Ref<SceneObject> pointingHandPanel;
};

/// Walks a newcomer through thirteen steps in strict order, and resumes where the last launch stopped.
class TutorialManager final : public Component {
public:
    static inline Ref<TutorialManager> instance;

    /// The current step; -1, which no report matches, until StartTutorial.
    int instructionCounter = -1;
    std::array<TutorialTasks, TutorialStep::count> tutorialTask;
    Ref<Image> intractIcon;  ///< Its object has the animator that draws the eye to it.
    Ref<LookPad> touchPad;
    Ref<SceneObject> nextHalftFootMarks;
    std::vector<Ref<DoorOpen>> shopLockedDoors;
    Ref<Joystick> joystick;
    Ref<SceneObject> ratingPanelTutorial;
    bool isTutorialEnd = false;
    std::vector<Ref<SceneObject>> lockBeforeTutorialItems;
    Ref<SceneObject> mainCamera;
    std::vector<Ref<SceneObject>> footMarks;
    Color blinkColor{1, 0.92156863f, 0.015686275f, 1};
    float blinkDuration = 0.5f;
    float delayBetweenBlinks = 1;
    Ref<Shop> firstShop;  ///< Where the box waits for a player who paid and then quit.

    void StartTutorial();
    /// A report of any step but the current one is ignored.
    void OnCompleteTutorialTask(int step);
    void OnPressInstructionIndicatorPanel(int step) { OnCompleteTutorialTask(step); }
    /// Stops the player in front of the meat.
    void OnHoverOnMeat();
    /// For a player who walks straight to the butcher's door.
    void OnPressSkipTutorialTwoPanels();
    void OnPressRatingTutorial();

private:
    void OnCreate() override;
    void OnFrame(float dt) override;

    void ShowStep(int step, bool show);
    void EnterStep(int step);
    void Finish();
    void SetItemsLocked(bool locked);
    void ShowFootMarks();
    void CastLookAroundRay();
    void BlinkFootMarks(float dt);

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<bool> isBlinking;
    std::vector<float> blinkTimers;
    float delayTimer = 0;
    std::size_t currentBlinkIndex = 0;
    bool castRayForLookAround = false;
};

/// The trigger volume around the starting area.
class TutorialTriggerDetecter final : public Component {
    void OnTriggerExit(SceneObject& other) override;
};

}  // namespace ember
