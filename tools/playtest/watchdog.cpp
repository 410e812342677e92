/*
 * Tests the game's state against fixed rules and stops at the first one broken, with a screenshot
 * and an exception. Check first brings its cached controller, items and spots up to date, then
 * tests the rules for the whole game, then those for each item. Several rules allow a state for a
 * while: their timers grow by the frame time on each call and return to zero once the state ends,
 * so Check has to run once per frame.
 */
#include "playtest/watchdog.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/business/customer_manager.h"
#include "game/core/game_controller.h"
#include "game/core/player_data_manager.h"
#include "game/core/player_interaction.h"
#include "game/core/settings.h"
#include "game/kitchen/items/kitchen_item.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/tray_indicator.h"
#include "playtest/session.h"

namespace ember {
namespace {

// Seconds of game time.
constexpr float kLongestShutGate = 2;
constexpr float kLongestUse = 15;
/// A thing gliding onto a spot starts from wherever it was, which for what has just left the hand may be below the
/// floor, where the view swung it on its way there. The glide eases out of there within a few frames.
constexpr float kLongestDip = 0.25f;

// Metres.
constexpr float kLowest = -0.2f;
constexpr float kHighest = 5;
constexpr float kHandTolerance = 0.001f;

// Height is judged by the range alone, since the mesh is asked about the point flattened to y = 0.
// A point at y = -0.3 fails before the mesh is asked.
bool IsInTheWorld(Vec3 point) {
    return point.y > kLowest && point.y < kHighest && App().Navigation().Mesh()->NearestPoint(point * Vec3(1, 0, 1));
}

std::string Describe(const SceneObject& object) {
    const Vec3 place = object.Position();
    return fmt::format("{} at {:.2f}, {:.2f}, {:.2f}", object.name, place.x, place.y, place.z);
}

}  // namespace

void Watchdog::Check() {
    if (PlayerDataManager::instance->playerData.cash < 0) Breach("cash is never negative");
    // Cash is checked with or without a kitchen, but the rules below read the kitchen's own
    // objects and wait until there is one.
    if (!KitchenInventory::instance) return;

    // This must precede the checks, which all rely on game_. An unchanged object count spares a
    // search of the whole scene.
    if (!game_ || objectCount_ != App().GetScene().Objects().size()) FindItems();
    CheckPickGate();
    CheckHand();
    CheckSpots();
    CheckBooks();
    if (!IsInTheWorld(game_->player->Position())) Breach("the player stays in the world", game_->player);
    for (Watched& watched : items_) {
        if (!watched.item) continue;
        CheckWhereabouts(watched);
        CheckAvailability(watched);
    }
}

void Watchdog::Breach(const std::string& rule, const SceneObject* culprit) const {
    // The shot has to come first, as the throw leaves this function.
    session_.Shot("breach");
    throw std::logic_error(fmt::format("after {:.1f} s: broke the rule that {}{}", session_.Seconds(), rule,
                                       culprit ? ": " + Describe(*culprit) : ""));
}

void Watchdog::FindItems() {
    // Spots are gathered only when there was no controller, not whenever the object count changes.
    if (!game_) {
        gateShutSeconds_ = 0;
        spots_.clear();
        for (Indicator* spot : App().GetScene().FindAll<Indicator>()) {
            if (!dynamic_cast<TrayIndicator*>(spot)) spots_.emplace_back(spot);
        }
    }
    game_ = GameController::instance;
    objectCount_ = App().GetScene().Objects().size();
    std::erase_if(items_, [](const Watched& watched) { return !watched.item; });
    for (KitchenItem* item : App().GetScene().FindAll<KitchenItem>()) {
        // Items already watched keep their entry, and with it their timers and last position; only
        // new ones are added.
        if (std::ranges::count(items_, item, [](const Watched& watched) { return watched.item.Get(); }) == 0)
            items_.push_back({item});
    }
}

void Watchdog::CheckPickGate() {
    // One open frame resets the sum. With frames of 0.5 s, four shut in a row make 2.0 and pass,
    // and the fifth makes 2.5 and fails.
    gateShutSeconds_ = game_->canPickItem ? 0 : gateShutSeconds_ + App().Time().FrameTime();
    if (gateShutSeconds_ > kLongestShutGate) Breach("the pick gate opens again");
}

void Watchdog::CheckHand() const {
    const InteractableObjects* held = game_->currentPicketItem;
    for (const Watched& watched : items_) {
        const SceneObject* object = watched.item ? &watched.item->Object() : nullptr;
        // With an empty hand, held is null and no item may hang there. Only the direct parent
        // counts, so a dish whose parent is a held tray passes.
        if (object && watched.item != held && object->Parent() == game_->MainCamera)
            Breach("only what is held hangs before the camera", object);
    }
    if (!held) return;
    const SceneObject& object = held->Object();
    const bool arrived = glm::distance(object.LocalPosition(), held->pickedPosition) < kHandTolerance;
    // Once ready, it must be within a millimetre of pickedPosition. Before that, being in the
    // picking state is enough.
    const bool inHand = held->IsReady() ? arrived : held->itemCondition == InteractableObjects::ItemState::picking;
    if (!object.IsShown() || object.Parent() != game_->MainCamera || !inHand)
        Breach("what is held is visible and in the hand", &object);
}

void Watchdog::CheckSpots() const {
    const InteractableObjects* held = game_->currentPicketItem;
    for (const Indicator* spot : spots_) {
        // The test for an empty indicator list must come before CurrentSpot is called.
        if (spot->Object().IsShown() && (!held || held->indicator.empty() || spot != &held->CurrentSpot()))
            Breach("a spot shows only for what is in the hand", &spot->Object());
    }
}

void Watchdog::CheckBooks() const {
    const CustomerManager& customers = *CustomerManager::instance;
    if (customers.customerCount != std::ranges::count(customers.tables, true, &Table::isOccupied))
        Breach("there are as many customers as reserved tables");
    for (const auto& [id, count] : KitchenInventory::instance->kitchenBuyableItems) {
        if (count < 0) Breach(fmt::format("the stock of item {} is never negative", id));
    }
}

void Watchdog::CheckWhereabouts(Watched& watched) const {
    const SceneObject& object = watched.item->Object();
    // What is in the hand, and what rides on it, as dishes on a tray, swings with the view on its way there, through
    // the floor if the view turns down.
    if (object.IsWithin(*game_->MainCamera) || !object.IsShown()) return;
    // Frames that returned above left the item's records untouched, so the next comparison is with
    // the state before them.
    CheckStaysInTheWorld(watched);

    const auto& body = object.Get<RigidBody>();
    // The exchange must stay on the left: behind a false IsAtRest it would be skipped, and the
    // motion never recorded. The result is true only in the frame where motion ends.
    const bool cameToRest = std::exchange(watched.wasMoving, !body.IsAtRest()) && body.IsAtRest();
    if (cameToRest && !body.IsKinematic() && object.Get<Collider>().IsLive() &&
        !PlayerInteraction::instance->CanReach(object))
        Breach("nothing comes to rest out of reach", &object);
}

void Watchdog::CheckStaysInTheWorld(Watched& watched) const {
    const SceneObject& object = watched.item->Object();
    // A new item's lastCenter is the origin, so it is tested at first sight unless its centre lies
    // exactly there.
    const Vec3 center = object.Get<Collider>().WorldCenter();
    // Only what moves can leave. What has left is watched until it is back, lest a glide come to rest out there.
    if (std::exchange(watched.lastCenter, center) == center && watched.outsideSeconds == 0) return;
    watched.outsideSeconds = IsInTheWorld(center) ? 0 : watched.outsideSeconds + App().Time().FrameTime();
    const bool isGliding = watched.item->itemCondition == InteractableObjects::ItemState::placing;
    // Outside a glide the limit is 0, so the first frame out of the world fails. While gliding,
    // frames of 0.1 s pass at 0.1 and 0.2 and fail at 0.3.
    if (watched.outsideSeconds > (isGliding ? kLongestDip : 0)) Breach("nothing leaves the world", &object);
}

void Watchdog::CheckAvailability(Watched& watched) const {
    const SceneObject& object = watched.item->Object();
    const bool isAtHand =
        object.IsShown() && object.Parent() == game_->KitchenPackParent && Setting::tutorialDone.IsOn();
    // An item that is hidden, has another parent or is seen before the tutorial is done counts as
    // not busy, which restarts its time from zero.
    const bool isBusy = isAtHand && (watched.item->isInUse || !watched.item->IsOffered());
    watched.busySeconds = isBusy ? watched.busySeconds + App().Time().FrameTime() : 0;
    if (watched.busySeconds > kLongestUse) Breach("everything can be picked up again", &object);
}

}  // namespace ember
