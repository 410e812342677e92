/*
 * Moves doors and windows each frame toward open or shut, and gives hints while the tutorial
 * lasts. OnFrame first settles isOpen, from customers in the way, then the passage timer, then the
 * player's distance, and after that Turn or Slide eases the object toward the matching pose.
 * OnCustomerOpenDoor and OnCustomerLeaveTrigger keep the customer list that the first check reads.
 */
#include "game/core/door_open.h"

#include <algorithm>

#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/settings.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

constexpr float kOpeningDistance = 4;
constexpr float kWarningDistance = 1;
constexpr float kWarningSeconds = 3;
constexpr float kPassageSeconds = 1;
/// A door this near its target has arrived, and stops disturbing the physics world.
constexpr float kSettled = 1e-6f;

}  // namespace

void DoorOpen::OnStart() {
    initialDoorAngle = ToEuler(Object().LocalRotation());
    if (Setting::tutorialDone.IsOn()) isLock = false;
}

void DoorOpen::OnHoverItem() {
    UIController::instance->DisplayHoverObjectName(interactName, true);
}

void DoorOpen::OnInteract() {
    ReportPicked();
    if (isLock) return UIController::instance->DisplayHoverObjectName("Locked", true);
    isOpen = !isOpen;
}

void DoorOpen::OnCustomerOpenDoor(SceneObject& customer) {
    customersInTheWay.emplace_back(customer);
    isOpen = true;
    isCustomerEntering = true;
    // One routine at a time: a customer who comes while it runs does not extend the second, but
    // the list still holds the door for them.
    if (!enteringRoutine) enteringRoutine = StartRoutine(EndCustomerPassage());
}

void DoorOpen::OnCustomerLeaveTrigger(SceneObject& customer) {
    // Removes a single entry, because a customer standing in two of the volumes is listed twice
    // and still blocks the door after leaving one.
    const auto found = std::ranges::find(customersInTheWay, &customer, &Ref<SceneObject>::Get);
    if (found != customersInTheWay.end()) customersInTheWay.erase(found);
}

bool DoorOpen::IsCustomerInTheWay() {
    // Entries of customers who are gone are dropped here, or they would hold the door open for
    // good.
    std::erase_if(customersInTheWay, [](const Ref<SceneObject>& customer) { return !customer; });
    return !customersInTheWay.empty();
}

Routine DoorOpen::EndCustomerPassage() {
    co_await WaitSeconds(kPassageSeconds);
    isCustomerEntering = false;
}

void DoorOpen::TurnOffDoorWaring() {
    UIController::instance->DoorLockingWarning(false);
}

void DoorOpen::OnFrame(float dt) {
    const float distance = glm::distance(GameController::instance->player->Position(), Object().Position());
    // Neither the player's distance nor a tap shuts the door on a customer in one of its trigger volumes.
    if (IsCustomerInTheWay()) {
        isOpen = true;
    } else if (!isCustomerEntering && distance != kOpeningDistance) {
        isOpen = distance < kOpeningDistance;
    }
    isWindow ? Slide(dt) : Turn(dt);
    if (distance < kOpeningDistance && !Setting::tutorialDone.IsOn()) GiveTutorialHints(distance);
}

void DoorOpen::Turn(float dt) {
    const bool isHouseDoor = Object().tag == Tag::houseDoor;
    // A locked house door still turns; other locked doors stay as they are and keep their name.
    if (isLock && !isHouseDoor) return;
    interactName = isOpen ? "CLOSE" : "OPEN";

    Vec3 angles = initialDoorAngle;
    (isHouseDoor ? angles.y : angles.z) = isOpen ? doorOpenAngle : doorCloseAngle;
    const Quat current = Object().LocalRotation();
    const Quat target = FromEuler(angles);
    // The absolute value is taken because q and -q are the same rotation. The limit of 1 -
    // 0.000001 corresponds to about 0.16 degrees.
    if (std::abs(glm::dot(current, target)) < 1 - kSettled)
        Object().SetLocalRotation(Slerp(current, target, smooth * dt));
}

void DoorOpen::Slide(float dt) {
    if (isLock) return;
    interactName = isOpen ? "CLOSE" : "Open";

    SceneObject& shutter = Object().Child(0);
    Vec3 scale = shutter.LocalScale();
    // Covers a share of the remaining way each frame: with smooth at 4 and 60 frames a second, 4 /
    // 60 or about 7 percent.
    scale.z = Lerp(scale.z, isOpen ? doorOpenAngle : doorCloseAngle, smooth * dt);
    shutter.SetLocalScale(scale);
}

void DoorOpen::GiveTutorialHints(float playerDistance) {
    // Each flag lets its hint through once per door.
    if (isLock && !doorLocking && playerDistance < kWarningDistance && Object().tag != Tag::houseDoor) {
        doorLocking = true;
        UIController::instance->DoorLockingWarning(true);
        CallAfter(kWarningSeconds, &DoorOpen::TurnOffDoorWaring);
    } else if (!butcherDoor && Object().tag == Tag::butcherDoor) {
        butcherDoor = true;
        TutorialManager::instance->OnPressSkipTutorialTwoPanels();
    }
}

}  // namespace ember
