#include <functional>
#include <optional>

#include "engine/physics/rigid_body.h"
#include "game/core/ids.h"
#include "game/core/player_interaction.h"
#include "game/kitchen/kitchen_test.h"
#include "playtest/errands.h"
#include "playtest/standpoint.h"

namespace ember {
namespace {

/// Metres that two bodies may sink into one another as physics settles them.
constexpr float kContactSlop = 0.003f;
/// Seconds for something dropped to fall, bounce and come to rest.
constexpr float kSettling = 3;

/// Whether the middle of what `thing`'s collider encloses lies within or under the box: in it, or pressed into the
/// counter below it.
bool LiesInOrUnder(const SceneObject& thing, const BoxCollider& box) {
    const Vec3 local = glm::inverse(box.Object().WorldMatrix()) * Vec4(thing.Get<Collider>().WorldCenter(), 1);
    const Vec3 offset = glm::abs(local - box.Center());
    const Vec3 half = box.Size() / 2.0f - Vec3(kContactSlop);
    return offset.x < half.x && offset.z < half.z && local.y < box.Center().y + half.y;
}

class Bodies : public KitchenTest {
protected:
    /// Above the middle of `box`'s top, level with it, as if it had been thrown there. Not at whatever tilt the throw
    /// left it at, from which it could slide off.
    void DropOnto(KitchenItem& item, const BoxCollider& box, float height) {
        SceneObject& object = item.Object();
        object.SetParent(GameController::instance->KitchenPackParent);
        object.SetRotation(box.Object().Rotation());
        const Vec3 top = box.Object().WorldMatrix() * Vec4(box.Center() + Vec3(0, box.Size().y / 2, 0), 1);
        object.SetPosition(object.Position() + top + kUp * height - object.Get<Collider>().WorldCenter());
        item.SetCollidersEnabled(true);
        object.Get<RigidBody>().SetKinematic(false);
    }
};

TEST_F(Bodies, WhatGlidesOntoASpotPutsAwayWhatLiesLooseWhereItIsToEnd) {
    const struct {
        const char* glider;
        const char* spot;
        const char* loose;
        std::function<void()> before;  ///< Until the spot is free and the glider can be taken.
    } cases[] = {
        // After a checkout the box comes home to its spot, where a tray with a plate on it was thrown meanwhile.
        {"grocery_box", "grocery_box_spot", "tray_0",
         [this] {
             Place({"salad_plate_0"});
             Buy(player, {ItemId::onion});
         }},
        // The kebab bowl onto the counter, where a plate was thrown.
        {"kebab_bowl", "kebab_bowl_spot_1", "kebab_plate_0",
         [this] {
             Place({"meat", "kebab_bowl"});
             Tap("mincer", kRun);
         }},
    };
    for (const auto& [glider, spot, loose, before] : cases) {
        SCOPED_TRACE(glider);
        before();
        auto& item = Get(loose);
        const std::vector<SceneObject*> riders = item.Object().Children();
        Take(loose);
        Throw();
        const auto& spotBox = Find(spot).Get<BoxCollider>();
        DropOnto(item, spotBox, 0.05f);
        player.Wait(kSettling);
        ASSERT_TRUE(LiesInOrUnder(item.Object(), spotBox)) << "it must lie on the spot";

        Tap(glider);
        ASSERT_EQ(InHand(), glider);
        PutDown(kSettling);
        const SceneObject& arrived = Find(glider);
        EXPECT_LT(glm::distance(arrived.Position(), Find(spot).Position()), 1e-4f);
        EXPECT_TRUE(!item.Object().IsShown() || item.Object().Get<RigidBody>().IsAtRest()) << "it must not jitter";
        EXPECT_FALSE(item.Object().IsShown() && LiesInOrUnder(item.Object(), arrived.Get<BoxCollider>()))
            << "nothing may lie in or under what has arrived";
        for (const SceneObject* rider : riders) EXPECT_EQ(rider->Parent(), &item.Object()) << rider->name;
    }
}

TEST_F(Bodies, WhatIsKeptFromTheAimKeepsItsBody) {
    const struct {
        const char* kept;
        const char* when;
        std::function<void()> keep;
    } cases[] = {
        {"mincer", "it runs",
         [this] {
             Place({"meat", "kebab_bowl"});
             Tap("mincer", 0);
         }},
        {"kebab_bowl", "salt pours in",
         [this] {
             Place({"kebab_bowl"});
             Take("salt");
             Tap("kebab_bowl", 0);
         }},
        {"kebab_bowl", "a skewer has taken a portion",
         [this] {
             player.Wait(2);  // The mix.
             LoadSkewer("kebab_skewer_0");
         }},
    };
    auto& dropped = Get("paprika");
    for (const auto& [kept, when, keep] : cases) {
        SCOPED_TRACE(std::string(kept) + " while " + when);
        keep();
        ASSERT_TRUE(Get<InteractableObjects>(kept).IsKeptFromAim());
        const SceneObject& object = Find(kept);
        // Found by the aim's own ray, which must still stop at it.
        std::optional<Vec3> point = FindAimPoint(player.EyePosition(), object);
        if (const std::optional<Standpoint> place = FindStandpoint(player.Position(), object); !point && place) {
            player.WalkTo(place->feet);
            point = place->aim;
        }
        if (point) {
            player.LookAt(*point);
            EXPECT_EQ(PlayerInteraction::instance->currentInteractingObj.Get(), nullptr) << "the aim must not offer it";
        } else {
            ADD_FAILURE() << "it must still stop the aim";
        }

        const auto& box = object.Get<BoxCollider>();
        DropOnto(dropped, box, 0.2f);
        player.Wait(0.5f);
        ASSERT_TRUE(Get<InteractableObjects>(kept).IsKeptFromAim());
        EXPECT_FALSE(LiesInOrUnder(dropped.Object(), box)) << "what falls on it must not pass into it";
        WaitUntilOffered(kept);
    }
}

}  // namespace
}  // namespace ember
