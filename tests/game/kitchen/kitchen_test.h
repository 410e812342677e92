#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/tray.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"
#include "game/localization/localize_text.h"
#include "playtest/cook.h"
#include "support/game_test.h"

namespace ember {

/// A veteran in a stocked kitchen. Its taps take no time to walk and aim, so that a test can hit an exact moment, but
/// they reach only what could be aimed at.
class KitchenTest : public GameTest {
protected:
    // Seconds.
    static constexpr float kMotion = 0.6f;
    static constexpr float kRun = 3.2f;
    /// The longest that a bowl keeps itself from the player: a pour, and the mix that the last ingredient begins.
    static constexpr float kBowlBusy = 6;

    void SetUp() override {
        StartGame(Veteran());
        player.WalkTo(Find("kebab_bowl_spot_1").Position() + Vec3(0, 0, 1.5f));
    }

    static KitchenInventory& Kitchen() { return *KitchenInventory::instance; }
    SceneObject& Find(std::string_view name) const { return player.Find(name); }
    template <class Kind = KitchenItem>
    Kind& Get(std::string_view name) const {
        return Find(name).Get<Kind>();
    }
    bool IsShown(std::string_view name) const { return Find(name).IsShown(); }
    bool CanAimAt(std::string_view name) const { return Get<InteractableObjects>(name).IsOffered(); }
    std::string InHand() const { return player.Held() ? player.Held()->Object().name : ""; }
    static std::string Message() { return UIController::instance->instructionsText->Object().Get<Label>().Text(); }

    /// Returns the message that the tap brought up, if any.
    std::string Tap(std::string_view name, float wait = kMotion) {
        player.Require(CanAimAt(name), std::string(name) + " to be there");
        UIController::instance->instructionsText->UpdateText("");
        Get<InteractableObjects>(name).OnInteract();
        std::string answer = Message();
        player.Wait(wait);
        return answer;
    }
    /// As the stock panel does.
    void HandOut(std::string_view name) {
        Get(name).OnInteract();
        player.Wait(kMotion);
    }
    void PutDown(float wait = kMotion) {
        player.Require(player.Held(), "something in the hand");
        Tap(player.Held()->CurrentSpot().Object().name, wait);
    }
    /// From the box, if it is not out.
    void Take(std::string_view name) {
        if (IsShown(name)) {
            Tap(name);
        } else {
            HandOut(name);
        }
    }
    /// Takes each thing and puts it on its next spot.
    void Place(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Take(name);
            PutDown();
        }
    }
    /// Each as soon as the bowl can be tapped again, once what was poured in before has gone.
    void Season(std::string_view bowl, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Take(name);
            WaitUntilOffered(bowl);
            Tap(bowl);
        }
    }
    /// Until the aim offers it again.
    void WaitUntilOffered(std::string_view name) {
        player.WaitUntil([&] { return CanAimAt(name); }, kBowlBusy, std::string(name) + " to be there");
    }
    void Throw() {
        player.Held()->ThrowPickedObject();
        player.Wait(kMotion);
    }
    /// Turns to a heading, in degrees about the vertical, and throws straight ahead.
    void ThrowToward(float heading) {
        player.LookAt(GameController::instance->MainCamera->Position() + FromEuler({0, heading, 0}) * kForward);
        Throw();
    }

    void FillKebabBowl() {
        Place({"meat", "kebab_bowl"});
        Tap("mincer", kRun);
        Place({"kebab_bowl"});
    }
    void MarinateKebab() {
        FillKebabBowl();
        Season("kebab_bowl", {"salt"});
        player.Wait(2);
    }
    void FillAtBoard(std::string_view meat, std::string_view bowl, std::string_view board) {
        Place({meat, bowl});
        Tap("butcher_knife");
        Tap(board, kRun);
        Place({bowl});
    }
    void LightGrill() {
        Place({"coal_bag"});
        player.Wait(2);
    }
    /// Leaves it in the hand.
    void LoadSkewer(std::string_view skewer) {
        Place({skewer});
        player.Wait(kRun);
    }
};

}  // namespace ember
