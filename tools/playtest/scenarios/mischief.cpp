/*
 * Carries out random acts of careless play: wandering, tapping, throwing, and pressing buttons or
 * swiping. The acts share a few small moves, chiefly Jab, which aims, presses the interact button
 * and lets some frames pass, and PressAnyButton for the interface. All choices are drawn from the
 * Random passed in, and what is held or shown is looked up afresh as an act goes on. An act may be
 * cut short at a frame, as the monkey scenario's frame hook can throw.
 */
#include "playtest/scenarios/mischief.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/core/interactable_objects.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/bowls/bowl_parent.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/items/knives.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/machines/cutting_boards.h"
#include "game/kitchen/spots/indicator.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace ember {
namespace {

constexpr int kMostStaggerFrames = 180;
constexpr int kMostFiddles = 25;
constexpr int kMostPresses = 12;
constexpr int kMostDawdleFrames = 45;  ///< A little longer than a thing takes to reach the hand.
constexpr float kFastestTurn = 4;      ///< Degrees a frame.

}  // namespace

// Kind must derive from InteractableObjects, whose IsOffered sorts out what can't be used now.
template <class Kind>
const SceneObject* Mischief::PickAny() {
    std::vector<Kind*> things = App().GetScene().FindAll<Kind>();
    std::erase_if(things, [](const InteractableObjects* thing) { return !thing->IsOffered(); });
    return things.empty() ? nullptr : &random_.Pick(things)->Object();
}

void Mischief::Stagger() {
    // Drawn once, so the whole stagger follows one steady curve. Braces fix the order of the two
    // draws, which parentheses would not, so a seed gives the same push each time.
    const Vec2 push{random_.Float(-0.7f, 0.7f), random_.Float(-0.3f, 0.7f)};
    const Vec2 turn = Vec2{random_.Float(-1, 1), random_.Float(-0.2f, 0.2f)} * kFastestTurn;
    for (int frames = random_.Int(1, kMostStaggerFrames); frames > 0; --frames) {
        player_.fingers.Push(push);
        player_.fingers.Turn(turn);
        if (OneIn(kMostDawdleFrames)) PressInteract();
        player_.Step();
    }
}

void Mischief::TapAnything() {
    Jab(PickAny<InteractableObjects>());
}

void Mischief::Fiddle() {
    for (int fiddles = random_.Int(1, kMostFiddles); fiddles > 0; --fiddles) {
        if (UIController::instance->kitchenInventoryPanel->IsShown()) {
            PressAnyButton();
        } else if (!Fingers::CanWalk()) {
            // Something other than the inventory panel covers the controls, so the act ends here.
            return;
        } else if (player_.Held()) {
            const SceneObject* use = PickUseForHeld();
            use ? Jab(use) : Hurl();
        } else if (OneIn(4)) {
            Jab(&KitchenInventory::instance->boxRefrence->Object());
        } else {
            // With an empty hand, the odds are 1/4 for the box, 3/16 for a machine and 9/16 for a
            // kitchen item.
            Jab(OneIn(4) ? PickAny<Machines>() : PickAny<KitchenItem>());
        }
    }
}

// Something must be in the hand. Null, by chance or for want of a target, makes Fiddle throw it
// instead.
const SceneObject* Mischief::PickUseForHeld() {
    if (OneIn(6)) return nullptr;
    if (HeldItem<ButcherKnife>()) return PickAny<MeatCuttingBoard>();
    if (player_.Held()->itemType != InteractableObjects::ItemType::other) return PickAny<BowlParent>();
    return PickAny<Indicator>();
}

void Mischief::Hurl() {
    if (!player_.Held()) Jab(PickAny<KitchenItem>());
    // The pick-up may have found nothing or failed, and then there is nothing to throw.
    if (!player_.Held()) return;
    const auto anyWay = [this] { return Vec3{random_.Float(-1, 1), random_.Float(-1, 1), random_.Float(-1, 1)}; };
    if (OneIn(5)) WalkUpTo(PickAny<InteractableObjects>());
    // Only the direction of the random offset counts, since LookAt subtracts the eye's position
    // again. The camera is read after the walk, which may have moved it.
    player_.LookAt(GameController::instance->MainCamera->Position() + anyWay());
    PressInteract();
    Dawdle();
}

void Mischief::WalkUpTo(const SceneObject* target) {
    if (target) player_.WalkUpTo(*target);
}

void Mischief::Mash() {
    const auto anyPixel = [this] {
        return Vec2(Input::GetScreen().size) * Vec2{random_.Float(0, 1), random_.Float(0, 1)};
    };
    for (int presses = random_.Int(1, kMostPresses); presses > 0; --presses) {
        if (OneIn(4)) {
            const Vec2 from = anyPixel();
            // Half of the swipes end where they began, which makes them a touch in place.
            Fingers::Swipe(from, OneIn(2) ? from : anyPixel());
        }
        PressAnyButton();
    }
}

void Mischief::PressAnyButton() {
    std::vector<Button*> buttons;
    for (Control* control : App().Ui().ReachableControls()) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && Fingers::CanPress(*button)) buttons.push_back(button);
    }
    // Now and then two within one frame.
    for (int taps = buttons.empty() ? 0 : 1 + OneIn(5); taps > 0; --taps) Fingers::Tap(*random_.Pick(buttons));
    // Runs even if there was no button, so that time passes in the monkey's loop for getting back
    // to play and its patience can run out.
    Dawdle();
}

void Mischief::Jab(const SceneObject* target) {
    if (!target) return;
    player_.AimAt(*target);
    // Aims once but presses again one time in five, even if the first press has changed what is in
    // view.
    do {
        PressInteract();
        Dawdle();
    } while (OneIn(5));
}

void Mischief::PressInteract() {
    if (Button* interact = Fingers::FindButton("Interact")) Fingers::Tap(*interact);
}

void Mischief::Dawdle() {
    for (int frames = random_.Int(1, kMostDawdleFrames); frames > 0; --frames) player_.Step();
}

}  // namespace ember
