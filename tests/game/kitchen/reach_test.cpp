#include "engine/physics/rigid_body.h"
#include "game/core/game_items.h"
#include "game/core/player_interaction.h"
#include "game/kitchen/kitchen_test.h"
#include "playtest/standpoint.h"

namespace ember {
namespace {

/// Where thrown things have come to rest out of every player's reach.
constexpr Vec3 kOutOfReach[] = {
    {-1.38f, 1.14f, 5.92f},  // behind the grocer's counter
    {21.2f, 1.1f, -10.49f},  // against the wall beyond the terrace, where things rock and never settle
};
/// Seconds for a dropped thing to fall and come to rest.
constexpr float kSettling = 5;
/// Of goods dropped behind the grocer's: upright, with the thin side of a bag or a cut of meat towards the wall, so
/// that they slip in behind the goods on show there. Left as they came to rest from a throw, they would fall one way or
/// the other by the slightest change anywhere in the world.
const Quat kEdgeways = FromEuler({0, 90, 0});

class OutOfReachTest : public KitchenTest {
protected:
    /// As if it had been thrown there.
    void Drop(KitchenItem& item, Vec3 place, float wait = kSettling) {
        SceneObject& object = item.Object();
        object.SetParent(GameController::instance->KitchenPackParent);
        object.SetPosition(place);
        item.SetCollidersEnabled(true);
        object.Get<RigidBody>().SetKinematic(false);
        player.Wait(wait);
    }

    bool CanBeAimedAt(const KitchenItem& item) const {
        return FindStandpoint(player.Position(), item.Object()).has_value();
    }
};

TEST_F(OutOfReachTest, WhatComesToRestOutOfReachGoesBackToWhereItStoodAndTheRestCanBeTaken) {
    std::vector<KitchenItem*> items = App().GetScene().FindAll<KitchenItem>();
    std::erase_if(items, [](const KitchenItem* item) {
        return !item->Object().IsShown() || !item->Object().Get<Collider>().IsLive() || item->isInUse;
    });
    ASSERT_GT(items.size(), 30u);
    for (const Vec3 place : kOutOfReach) {
        for (KitchenItem* item : items) {
            SCOPED_TRACE(item->Object().name);
            SceneObject& object = item->Object();
            const Vec3 home = object.Position();
            Drop(*item, place);
            const bool isHome = glm::distance(object.Position(), home) < 1e-3f;
            // Long or big things, a skewer or the grocery box, can still be taken from over the counter.
            EXPECT_TRUE(CanBeAimedAt(*item)) << (isHome ? "at home" : "where it fell, at x ") << place.x;
            if (isHome) continue;
            object.SetPosition(home);  // Out of the way of the next.
            object.Get<RigidBody>().SetKinematic(true);
        }
    }
}

TEST_F(OutOfReachTest, TheScriptedPlayerBlamesTheWorldOnlyOnceWhatCarriesTheThingLiesStill) {
    CookDish(player, Dish::juice);
    auto& tray = Get("tray_0");
    const SceneObject& glass = Find("glass_0");
    ASSERT_EQ(glass.Parent(), &tray.Object());
    Drop(tray, kOutOfReach[1], Session::kFrameTime);
    EXPECT_FALSE(Player::IsHiddenByTheWorld(glass)) << "while the tray falls, and the game has yet to judge it";
    // Where it was dropped: its first frame of fall, which the least change to the world's colliders sways, would
    // otherwise decide whether the glass on it peeps over the goods in front.
    tray.Object().Get<RigidBody>().SetKinematic(true);
    tray.Object().SetPosition(kOutOfReach[1]);
    EXPECT_TRUE(Player::IsHiddenByTheWorld(glass)) << "once the tray is held still there";
}

TEST_F(OutOfReachTest, WhatIsPartOfTheWorldDoesNotHideItself) {
    // Tappable things that lie on the world layer, a door that turns among them.
    for (const char* name : {"stall_sign", "stall_door", "butcher_till", "shelf_meat", "poster_torvessa"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(PlayerInteraction::instance->CanReach(Find(name)));
    }
}

TEST_F(OutOfReachTest, WhatSlipsThroughTheFloorIsBackAtOnce) {
    // Under the kitchen's floor, where a fast orange once slipped through.
    constexpr Vec3 kUnderTheFloor{5.49f, -0.5f, -10.15f};
    constexpr float kTwoFrames = 2 * Session::kFrameTime;
    auto& salt = Get("salt");
    const Vec3 home = salt.Object().Position();
    Drop(salt, kUnderTheFloor, kTwoFrames);
    EXPECT_LT(glm::distance(salt.Object().Position(), home), 1e-3f);

    HandOut("orange");
    Throw();
    Drop(Get("orange"), kUnderTheFloor, kTwoFrames);
    EXPECT_FALSE(IsShown("orange"));
}

TEST_F(OutOfReachTest, GoodsOutOfReachGoBackIntoTheBoxAndThoseWithinReachStay) {
    for (const char* name : {"meat", "onion", "coal_bag", "vinegar"}) {
        SCOPED_TRACE(name);
        auto& goods = Get(name);
        const int stock = *Kitchen().kitchenBuyableItems.Find(goods.itemProps->id);
        HandOut(name);
        Throw();
        player.Wait(kSettling);
        ASSERT_TRUE(goods.Object().IsShown()) << "thrown on the kitchen's floor, it stays there";
        EXPECT_TRUE(CanBeAimedAt(goods));

        goods.Object().SetRotation(kEdgeways);
        Drop(goods, kOutOfReach[0]);
        EXPECT_FALSE(goods.Object().IsShown());
        EXPECT_EQ(*Kitchen().kitchenBuyableItems.Find(goods.itemProps->id), stock);
        HandOut(name);
        EXPECT_EQ(InHand(), name);
        Throw();
    }
}

}  // namespace
}  // namespace ember
