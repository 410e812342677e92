#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Button;
class Label;
class Timeline;

struct TutorialInstructions {
    std::string instruction;
};

/// Plays the intro: a timeline that pauses while a sentence is typed, until the player taps. Its canvas is on its
/// object.
class CutSceneManager final : public Component {
public:
    static inline Ref<CutSceneManager> instance;

    Ref<SceneObject> secondCamera;
    Ref<Button> cutSceneTapPanel;
    Ref<SceneObject> continueText;
    Ref<Label> storyText;
    float textTypingDelay = 0.05f;
    Ref<Timeline> timelineDirector;
    bool isPlayingScene = false;
    /// At least as many as the timeline has pauses, or the last pause is never released.
    std::vector<TutorialInstructions> instructions;

    void ShowTutorial();
    /// Pauses and types the next sentence.
    void OnStartInstructions();
    /// Only pauses.
    void OnUpdateInstructions();
    void OnHideInstruction();
    void OnTapToContinue();
    void OnFinishCutScene();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame(float dt) override;

    void OfferTap(bool offer);
    Routine PlayInstruction();

    bool scenePaused = false;
    bool instructionDisplayed = false;
    std::size_t instructionCounter = 0;
};

/// What the intro's timeline sends its signals to.
class PaaPopManager final : public Component {
public:
    void StartInstructions() { CutSceneManager::instance->OnStartInstructions(); }
    void OnUpdateIns() { CutSceneManager::instance->OnUpdateInstructions(); }
    void OnHideInstruction() { CutSceneManager::instance->OnHideInstruction(); }
    void OnFinishTutorial() { CutSceneManager::instance->OnFinishCutScene(); }
};

}  // namespace ember
