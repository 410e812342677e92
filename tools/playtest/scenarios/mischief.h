#pragma once

#include "engine/random.h"

namespace ember {

class Player;
class SceneObject;

/// What a player does who is not thinking. Each act starts in the game scene with no panel open, and may end anywhere.
class Mischief {
public:
    Mischief(Player& player, Random& random) : player_(player), random_(random) {}

    /// Walks and turns blindly, now and then pressing the interact button.
    void Stagger();
    /// Taps some tappable thing, wherever in town it is.
    void TapAnything();
    /// Takes things in the kitchen and puts them wherever they will go, in no recipe's order.
    void Fiddle();
    /// Throws what is in the hand, or else picks something up and throws that, perhaps before it has arrived.
    void Hurl();
    /// Presses buttons and swipes over the screen.
    void Mash();
    /// Presses one of the buttons that can be pressed, if there is any.
    void PressAnyButton();

private:
    bool OneIn(int chances) { return random_.Int(0, chances) == 0; }
    /// One that can be aimed at; null if there is none.
    template <class Kind>
    const SceneObject* PickAny();
    const SceneObject* PickUseForHeld();
    /// Aims and taps, perhaps more than once, and does not wait for the outcome.
    void Jab(const SceneObject* target);
    /// To where it can be aimed at from; nowhere if there is no such place.
    void WalkUpTo(const SceneObject* target);
    void PressInteract();
    void Dawdle();

    Player& player_;
    Random& random_;
};

}  // namespace ember
