/*
 * Plays the kitchen with random moves in spells of a thousand, then lets things settle and checks
 * that play can go on. Act chooses a move by whether the hand is full, and TapAny carries out most
 * of them on something offered at that moment. The checks compare spots, items and the chops bowl
 * with one another, so they need no record of the moves made.
 */
#include "engine/random.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/items/grilled_meats.h"
#include "game/kitchen/items/knives.h"
#include "game/kitchen/kitchen_test.h"
#include "game/kitchen/machines/machines.h"
#include "playtest/standpoint.h"

namespace ember {
namespace {

/// Taps, hands out and throws at random and at any moment, and then looks for whatever no player could put right.
class CarelessCook : public KitchenTest {
protected:
    template <class Kind>
    static std::vector<Kind*> All() {
        return App().GetScene().FindAll<Kind>();
    }

    // Drops whatever lies outside the kitchen, is not offered just now or is itself a box. With
    // nothing left the move is lost and only time passes.
    template <class Kind>
    void TapAny() {
        std::vector<Kind*> things = All<Kind>();
        std::erase_if(things, [](Kind* thing) {
            const SceneObject& object = thing->Object();
            return !object.IsWithin(Kitchen().Object()) || !thing->IsOffered() || object.TryGet<Box>();
        });
        if (!things.empty()) random_.Pick(things)->OnInteract();
    }

    void UseWhatIsHeld(InteractableObjects& held) {
        if (held.itemType != InteractableObjects::ItemType::other) return TapAny<BowlParent>();
        if (held.Object().TryGet<ButcherKnife>()) return TapAny<Machines>();
        if (!held.CurrentSpot().Object().IsShown()) return held.ThrowPickedObject();
        TapAny<Indicator>();
    }

    void Act() {
        const int draw = random_.Int(0, 10);
        if (InteractableObjects* held = player.Held()) {
            if (draw == 0) return held->ThrowPickedObject();
            return draw == 1 ? TapAny<KitchenItem>() : UseWhatIsHeld(*held);
        }
        // With an empty hand, 0 and 1 hand out stock, 2 and 3 try a machine, 4 a grilled item, 5
        // and 6 a tool, and higher draws any item.
        if (draw < 2) return random_.Pick(GameController::instance->ShopBuyItems)->OnInteract();
        if (draw < 4) return TapAny<Machines>();
        if (draw < 5) return TapAny<GrilledItem>();
        return draw < 7 ? TapAny<KitchenTool>() : TapAny<KitchenItem>();
    }

    /// Somewhere else in the kitchen, facing any way.
    void Wander() {
        SceneObject& body = *GameController::instance->player;
        const Vec3 corner = Find("bread_machine").Position() + Vec3(0.8f, 0, -0.5f);
        body.SetPosition(Vec3(corner.x + random_.Float(0, 4.9f), body.Position().y, corner.z + random_.Float(0, 2.4f)));
        body.SetRotation(FromEuler({0, random_.Float(0, 360), 0}));
    }

    void ExpectNothingStuck() {
        // One throw may not be enough, as something can still reach the hand after it. Each round
        // also gives running motions 3.2 seconds to end.
        for (int i = 0; i < 3; ++i) {
            if (player.Held()) Throw();
            player.Wait(kRun);
        }
        ASSERT_FALSE(GameController::instance->IsAlreadyPickedItem());
        for (const Indicator* spot : All<Indicator>()) {
            SCOPED_TRACE(spot->Object().name);
            EXPECT_FALSE(spot->Object().IsShown());
            EXPECT_TRUE(!spot->isOccupied || (spot->placedItem && spot->placedItem->Object().IsShown()));
        }
        for (const KitchenItem* item : All<KitchenItem>()) ExpectWithinReach(*item);

        auto& bowl = Get<Bowl3>("chops_bowl");
        const auto isUngrilled = [](const MuttonChops* chop) { return chop->currentIndicator == GrillStage::grill; };
        // Normally each portion left stands for one chop that has not been grilled. A bowl on the
        // counter that reads zero counts as being seasoned, and a full kPortions of chops is
        // expected.
        const bool isSeasoning = bowl.currentIndicator == BowlStage::onCounter && bowl.PortionsLeft() == 0;
        EXPECT_EQ(std::ranges::count_if(All<MuttonChops>(), isUngrilled),
                  isSeasoning ? Bowl3::kPortions : bowl.PortionsLeft());
    }

    void ExpectWithinReach(const KitchenItem& item) {
        const SceneObject& object = item.Object();
        SCOPED_TRACE(object.name);
        EXPECT_FALSE(item.isInUse);
        if (!object.IsShown() || object.Parent()->name == "chops") return;
        EXPECT_TRUE(item.IsOffered());

        // Whatever lies on top of it can be moved, so only the furniture may hide it.
        std::vector<Collider*> others;
        // Gathers only colliders that are on, so that switching them back on below cannot enable
        // one that was off before.
        for (const KitchenItem* other : All<KitchenItem>()) {
            auto& collider = other->Object().Get<Collider>();
            if (other != &item && collider.IsEnabled()) others.push_back(&collider);
        }
        const auto isReachable = [&] { return FindStandpoint(player.Position(), object).has_value(); };
        if (isReachable()) return;
        for (Collider* other : others) other->SetEnabled(false);
        // Must not be an ASSERT, which would return here and leave the other colliders off for the
        // items still to be checked.
        EXPECT_TRUE(isReachable()) << object.Position().x << ", " << object.Position().y << ", " << object.Position().z;
        for (Collider* other : others) other->SetEnabled(true);
    }

    Random random_{1};
};

TEST_F(CarelessCook, CannotGetTheKitchenStuck) {
    // An ASSERT that fails in ExpectNothingStuck leaves only that function, so the loop itself has
    // to look for failures before another spell.
    for (int spell = 0; spell < 4 && !HasFailure(); ++spell) {
        for (int action = 0; action < 1000; ++action) {
            if (action % 10 == 0) Wander();
            Act();
            player.Wait(random_.Float(0.02f, 0.9f));
        }
        ExpectNothingStuck();
    }
    EXPECT_GT(TimesReported("MixSalt_inmince"), 0) << "it must really cook";
}

}  // namespace
}  // namespace ember
