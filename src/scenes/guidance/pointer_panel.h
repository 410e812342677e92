#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "scenes/guidance/pointers.h"

namespace ember {

class LookPad;
struct GameScene;

/// One thing that the tutorial may tell the player to do.
struct Hint {
    std::string sentence;
    /// The same for a keyboard, added where there is one.
    std::string keys;
    /// Where the words are: in the place of the objective, unless they would hide what they are about.
    Placement card = Place::At(Anchor::topLeft, {10, 84});
    /// What the player should turn toward.
    Ref<SceneObject> place;
    /// What the hand points at.
    Ref<SceneObject> widget;
    HandFrom side = HandFrom::below;
    bool showsDrag = false;
    /// Gives the hint a button of its own.
    Button::Listener onNext;
    /// When it applies; always if unset.
    std::function<bool()> when;
};

/// What is on the screen during one step of the tutorial: the first of the step's hints that applies. It hides the
/// objective, so that there is only ever one thing to do, and its words give way to any open panel.
class PointerPanel final : public Component {
public:
    /// The last of the hints is shown when no other applies.
    static SceneObject& Add(SceneObject& parent, const GameScene& game, std::vector<Hint> hints);

private:
    /// After the frame steps and routines, any of which may have begun this step.
    void OnAnimate(float dt) override;
    void OnDisable() override;

    std::vector<Hint> hints_;
    std::vector<Ref<SceneObject>> cards_;  ///< One for each hint.
    Ref<HandPointer> hand_;
    Ref<TurnPointer> arrow_;
    Ref<Widget> objective_;
    Ref<LookPad> lookPad_;
    Ref<SceneObject> camera_;
};

}  // namespace ember
