/*
 * Exercises the player's hand: aiming, picking up, carrying, placing, throwing, and losing what is
 * held. A thing flies to the hand and later to its spot, and the hand counts as taken during both
 * flights, so the tests differ mainly in the moment at which they step in. Where a test needs an
 * exact moment it calls OnInteract directly and waits a fraction of a second; otherwise it aims
 * and taps like a player.
 */
#include "engine/graphics/outline.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_items.h"
#include "game/core/player_interaction.h"
#include "game/kitchen/spots/indicator.h"
#include "support/game_probes.h"

namespace ember {
namespace {

constexpr float kMotionSeconds = 0.6f;

class HandTest : public GameTest {
protected:
    void SetUp() override { StartGame(Veteran()); }

    InteractableObjects& Thing(std::string_view name) const { return player.Find(name).Get<InteractableObjects>(); }
    bool IsOutlined(std::string_view name) const { return player.Find(name).Get<Outline>().IsEnabled(); }
    // An empty result means that the label is hidden, whatever text it still holds.
    static std::string HoverName() {
        return Ui().hoverItemNameText->Object().IsShown() ? Ui().hoverItemNameText->Source() : "";
    }
};

TEST_F(HandTest, TheAimMovesTheOutlineTheNameAndTheButton) {
    player.AimAt(player.Find("salt"));
    EXPECT_TRUE(IsOutlined("salt"));
    EXPECT_EQ(HoverName(), "SALT");
    player.AimAt(player.Find("paprika"));
    EXPECT_FALSE(IsOutlined("salt"));
    EXPECT_TRUE(IsOutlined("paprika"));
    EXPECT_TRUE(player.CanPress("Interact"));

    // A point up in the air, so that the aim meets nothing.
    player.LookAt(player.Position() + Vec3(0, 3, -1));
    EXPECT_FALSE(IsOutlined("paprika"));
    EXPECT_EQ(HoverName(), "");
    EXPECT_FALSE(player.CanPress("Interact"));
}

TEST_F(HandTest, WithSomethingInTheHandTheButtonStaysAsItWasLastSet) {
    InteractableObjects& bowl = Thing("kebab_bowl");
    const auto icon = [] { return Ui().PickButton->Child(0).Get<Image>().sprite; };
    // With an empty hand, as in the test above, this would switch the button off. While something
    // is held, the button must stay usable and keep the icon it had last: the second one after
    // picking up, the first one after aiming at the spot.
    const auto lookAway = [&] { player.LookAt(player.Position() + Vec3(0, 3, -1)); };
    player.Tap(bowl.Object());
    lookAway();
    EXPECT_TRUE(player.CanPress("Interact"));
    EXPECT_EQ(icon(), Ui().interactButtons[1]);

    player.AimAt(bowl.CurrentSpot().Object());
    EXPECT_EQ(icon(), Ui().interactButtons[0]);
    lookAway();
    EXPECT_TRUE(player.CanPress("Interact"));
    EXPECT_EQ(icon(), Ui().interactButtons[0]);
}

TEST_F(HandTest, CarriesOneThingAtATimeToItsSpot) {
    InteractableObjects& bowl = Thing("kebab_bowl");
    const SceneObject& spot = bowl.CurrentSpot().Object();
    player.Tap(bowl.Object());
    EXPECT_EQ(player.Held(), &bowl);
    EXPECT_EQ(bowl.Object().Parent(), Controller().MainCamera);
    EXPECT_EQ(bowl.Object().LocalPosition(), bowl.pickedPosition);
    EXPECT_EQ(TimesPlayed("pick"), 1);
    EXPECT_EQ(TimesReported(bowl.itemProps->firebaseEventName + "_Picked"), 1);

    player.Tap("salt");
    EXPECT_EQ(Message(), "ITEM ALREADY PICKED");
    player.AimAt(spot);
    EXPECT_EQ(HoverName(), "");
    player.Press("Interact");
    EXPECT_EQ(player.Held(), nullptr);
    // Nothing is held from the moment the placing begins, but the hand is not free until the bowl
    // has landed. Held() and IsAlreadyPickedItem() therefore disagree during the flight, and a new
    // pick-up has to ask the latter.
    Thing("salt").OnInteract();
    EXPECT_EQ(player.Held(), nullptr) << "the bowl is still on its way";

    player.Wait(kMotionSeconds);
    EXPECT_FALSE(Controller().IsAlreadyPickedItem());
    EXPECT_EQ(bowl.Object().Parent(), Controller().KitchenPackParent);
    EXPECT_LT(glm::distance(bowl.Object().Position(), spot.Position()), 1e-4f);
    EXPECT_EQ(TimesPlayed("place"), 1);
}

TEST_F(HandTest, TheActionAfterAPlacingRunsOnceWithTheGateOpen) {
    player.Tap("kebab_bowl");
    std::vector<bool> gateAtEachRun;
    // Records whether the next thing could be picked up when the action ran. A single true also
    // proves that the later tap on the bowl did not run the action a second time.
    player.Held()->PlaceItem([&] { gateAtEachRun.push_back(Controller().canPickItem); });
    player.Wait(kMotionSeconds);
    player.Tap("kebab_bowl");
    EXPECT_EQ(gateAtEachRun, std::vector{true});
}

TEST_F(HandTest, ThrowsAheadEvenWhatIsStillFlyingIntoTheHandAndFindsItAgain) {
    player.WalkTo("gate_doorstep");
    player.LookAt(Controller().MainCamera->Position() + Vec3(-1, 0, 0));
    InteractableObjects& onion = Thing("onion");
    onion.OnInteract();
    player.Wait(0.3f);
    // Makes sure that the throw really interrupts the flight; if things flew faster, the test
    // would otherwise check an ordinary throw without anyone noticing.
    ASSERT_FALSE(onion.IsReady());
    player.Throw();
    EXPECT_FALSE(Controller().IsAlreadyPickedItem());
    EXPECT_FALSE(onion.CurrentSpot().Object().IsShown());
    EXPECT_EQ(TimesPlayed("throw"), 1);

    player.WaitUntil([&] { return onion.Object().Get<RigidBody>().IsAtRest(); }, 10, "it to land");
    const Vec3 flight = onion.Object().Position() - player.Position();
    // The view was turned along negative x, so ahead means a negative x here. The height must end
    // close to the player's own, so the onion lies on the ground and has not dropped through it.
    EXPECT_LT(flight.x, -1);
    EXPECT_NEAR(flight.y, 0, 0.15f);
    player.Tap(onion.Object());
    EXPECT_EQ(player.Held(), &onion);
}

TEST_F(HandTest, WhatVanishesWhileHeldOrMovingFreesTheHand) {
    const struct {
        const char* name;
        float secondsHeld;
        // The six rows combine three moments with two ways to vanish. After 0.1 seconds the thing
        // is on its way to the hand, after the full time it rests there, and with placed set it is
        // flying to its spot; each is tried once with hiding and once with destroying.
        bool placed, destroyed;
    } cases[] = {{"onion", 0.1f, false, false},           {"tomato", kMotionSeconds, false, false},
                 {"orange", kMotionSeconds, true, false}, {"cucumber", 0.1f, false, true},
                 {"meat", kMotionSeconds, false, true},   {"dough", kMotionSeconds, true, true}};
    for (const auto& [name, secondsHeld, placed, destroyed] : cases) {
        SCOPED_TRACE(name);
        InteractableObjects& item = Thing(name);
        // Fetched before the item may be destroyed, because the item must not be touched after
        // that.
        Indicator& spot = item.CurrentSpot();
        item.OnInteract();
        player.Wait(secondsHeld);
        if (placed) spot.OnInteract();
        ASSERT_TRUE(Controller().IsAlreadyPickedItem());

        destroyed ? item.Object().Destroy() : item.Object().SetActive(false);
        player.Step();
        EXPECT_FALSE(Controller().IsAlreadyPickedItem());
        EXPECT_FALSE(spot.Object().IsShown());
        // Held things hang on the camera as children, so a leftover child would be something the
        // hand never let go of.
        EXPECT_EQ(Controller().MainCamera->ChildCount(), 0);
    }
}

TEST_F(HandTest, AKnifePutDownOnItsWayToTheHandStaysWhereItIs) {
    InteractableObjects& knife = Thing("butcher_knife");
    knife.OnInteract();
    player.Wait(0.1f);
    knife.ButcherKnifePlaced();
    EXPECT_FALSE(Controller().IsAlreadyPickedItem());
    // Taken in mid-flight. An exact match later shows that the flight was called off, not just
    // that the hand was freed.
    const Vec3 position = knife.Object().Position();
    player.Wait(kMotionSeconds);
    EXPECT_EQ(knife.Object().Position(), position);
}

TEST_F(HandTest, ARestartWithSomethingInTheHandBeginsEmptyHanded) {
    Thing("meat").OnInteract();
    player.Press("Pause");
    player.Press("Restart");
    WaitForGame(player);
    EXPECT_FALSE(Controller().IsAlreadyPickedItem());
    // The restart is chosen from the pause, so it has to set the time running at full speed again.
    EXPECT_EQ(App().Time().TimeScale(), 1);
    EXPECT_EQ(StockOf(ItemId::meat), 9);
}

}  // namespace
}  // namespace ember
