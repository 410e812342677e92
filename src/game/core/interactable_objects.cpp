/*
 * Moves an object into the hand, onto a spot or out of the hand. Picking, placing and throwing
 * each set a target and a state, and OnFrame then eases the object toward the target until Arrive
 * snaps it there and EndMotion returns it to ready. The controller's pick gate is shared by all
 * these objects: most motions shut it at the start, and EndMotion opens it again. What is held is
 * a child of the camera, so picking works in local coordinates, while placing works in world
 * coordinates.
 */
#include "game/core/interactable_objects.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_controller.h"
#include "game/core/game_items.h"
#include "game/core/shortcuts.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/kitchen_item.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {
namespace {

/// Progress per second. Each frame closes that fraction of the remaining gap, so the object eases in.
constexpr float kMotionRate = 2;
// Fast enough to end in a frame or two: at 60 frames per second each frame adds about 0.83, so the
// second one passes 1.
constexpr float kThrowShrinkRate = 50;
constexpr float kThrowForce = 100;  ///< Newtons, for one physics step.

GameController& Controller() {
    return *GameController::instance;
}

}  // namespace

void InteractableObjects::OnHoverItem() {
    UIController& ui = *UIController::instance;
    if (Object().tag != Tag::indicator) ui.DisplayHoverObjectName(itemProps->ObjectName, true);
    ui.OnChangeInteraction(InteractIcon::tap, true);
}

// The hand also counts as taken while the pick gate is shut, so a tap during another object's
// motion gets the same refusal.
bool InteractableObjects::CheckHandIsFree() {
    if (!Controller().IsAlreadyPickedItem()) return true;
    ShowMessage("ITEM ALREADY PICKED");
    return false;
}

void InteractableObjects::ReportPicked() const {
    ReportEvent(itemProps->firebaseEventName + "_Picked", "Item");
}

// Does not look at the hand itself. Whatever was recorded as held is simply replaced, so
// CheckHandIsFree belongs before it.
void InteractableObjects::PickUp() {
    ReportPicked();
    Controller().UpdateCurrentPickedItem(this);
    SetObjectToCam();
}

void InteractableObjects::SetObjectToCam() {
    Object().SetActive(true);
    Object().SetParent(Controller().MainCamera);
    // While held, the object has its own colliders and its children's box colliders off and its
    // body kinematic, so that physics does not pull it from the camera or let it push things.
    // PlaceItem and ThrowPickedObject switch the colliders on again.
    SetChildBoxCollidersEnabled(false);
    SetCollidersEnabled(false);
    if (auto* body = Object().TryGet<RigidBody>()) body->SetKinematic(true);

    itemCondition = ItemState::picking;
    targetPosition = pickedPosition;
    targetRotation = FromEuler(pickedAngle);
    targetScale = Vec3(camChildScale);
    UIController::instance->OnChangeInteraction(InteractIcon::holding, true);
    PlaySound(pickObjectSound);
    Controller().CanPickItem(false);
}

void InteractableObjects::PlaceItem() {
    if (!isPickableItem) return;
    SetCollidersEnabled(true);
    // The hand is emptied before the motion starts, so the object already hangs under the
    // kitchen's parent while it travels. The gate, shut below, is what then keeps another pick-up
    // from starting.
    LeaveHand();
    OnItemRightPlaced(CurrentSpot().Object());
    PlaySound(placeObjectSound);
    SetChildBoxCollidersEnabled(true);
    Controller().CanPickItem(false);
}

void InteractableObjects::PlaceItem(std::function<void()> completeAction) {
    if (!isPickableItem) return;
    // The qualified call bypasses a subclass's override, which a plain PlaceItem() would reach.
    InteractableObjects::PlaceItem();
    onCompleteLerpAction = std::move(completeAction);
}

void InteractableObjects::MasalaItemPlace(const SceneObject& bowlforPosition) {
    LeaveHand();
    OnItemRightPlaced(bowlforPosition);
}

void InteractableObjects::ButcherKnifePlaced() {
    LeaveHand();
    // A pick-up that is still running has a target relative to the camera. Under the new parent
    // that target would mean another place, so the motion is ended where it is.
    if (!IsReady()) EndMotion();
}

void InteractableObjects::OnItemRightPlaced(const SceneObject& placingIndicaterRef) {
    isPlacedRight = true;
    // Position and rotation are world values, but OnFrame applies the scale as a local one. Under
    // a scaled parent, UpdateKitchenCutlery has to correct it.
    targetPosition = placingIndicaterRef.Position();
    targetRotation = placingIndicaterRef.Rotation();
    targetScale = placingIndicaterRef.WorldScale();
    itemCondition = ItemState::placing;
}

void InteractableObjects::ThrowPickedObject() {
    if (!isPickableItem) return;
    LeaveHand();
    SetCollidersEnabled(true);
    if (auto* body = Object().TryGet<RigidBody>()) {
        body->Release(Controller().MainCamera->Position());
        body->AddForce(throwForceMul * kThrowForce * Controller().player->Forward());
    }
    SetChildBoxCollidersEnabled(true);
    // A throw eases the scale alone; the object's path is left to its body.
    targetScale = Vec3(normalScale);
    UIController::instance->OnChangeInteraction(InteractIcon::tap, true);
    if (!indicator.empty()) CurrentSpot().Object().SetActive(false);
    itemCondition = ItemState::throwing;
    PlaySound(throwObjectSound);
    Controller().CanPickItem(false);
}

void InteractableObjects::UpdateKitchenCutlery() {
    // Under a parent of world scale 2, a target of 1 becomes 0.5, which again shows as 1. Only x
    // is read, so the parent is taken to be scaled evenly. Each call divides again, so one motion
    // needs just one call.
    if (const SceneObject* parent = Object().Parent()) targetScale /= parent->WorldScale().x;
}

void InteractableObjects::SetObjectLayer(int layer) {
    Object().SetLayer(layer < 0 ? objectLayer : layer);
}

void InteractableObjects::StartMinceMachine() {
    Controller().Mince->SetActive(true);
}

void InteractableObjects::OnFrame(float dt) {
    if (IsReady()) return;
    SceneObject& object = Object();
    if (itemCondition == ItemState::picking) {
        object.SetLocalPosition(Lerp(object.LocalPosition(), targetPosition, lerpTransition));
        object.SetLocalRotation(Slerp(object.LocalRotation(), targetRotation, lerpTransition));
    } else if (itemCondition == ItemState::placing) {
        ClearTheTarget();
        object.SetPosition(Lerp(object.Position(), targetPosition, lerpTransition));
        object.SetRotation(Slerp(object.Rotation(), targetRotation, lerpTransition));
    }
    object.SetLocalScale(Lerp(object.LocalScale(), targetScale, lerpTransition));

    // Advanced after use, so the first frame of a motion from rest moves nothing. At the rate of
    // 2, picking and placing take about half a second.
    lerpTransition += (itemCondition == ItemState::throwing ? kThrowShrinkRate : kMotionRate) * dt;
    if (lerpTransition > 1) Arrive();
}

void InteractableObjects::ClearTheTarget() const {
    // Something thrown onto a spot, or a table, would be pressed into the counter under it by what arrives and jitter
    // there for good: it goes back where the kitchen keeps it, as it would from anywhere else that it cannot stay.
    // What rides on another is no free body, and goes with its carrier. Checked all the way, as something may land
    // there meanwhile.
    SceneObject& object = Object();
    const Vec3 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    const Vec3 scale = parentScale * targetScale;
    // Carries a point from the object's present world pose to its target pose, so that each part's
    // colliders can be tested where they will end up. Turn and growth do the same for rotation and
    // scale: going from world scale 0.5 to 1 gives a growth of 2.
    const Mat4 toTarget = glm::translate(Mat4(1), targetPosition) * glm::mat4_cast(targetRotation) *
                          glm::scale(Mat4(1), scale) * glm::inverse(object.WorldMatrix());
    const Quat turn = targetRotation * glm::inverse(object.Rotation());
    const Vec3 growth = scale / object.WorldScale();
    std::vector<KitchenItem*> inTheWay;
    object.ForEachInSubtree([&](const SceneObject& part) {
        if (!part.IsShown()) return;
        for (const Collider* collider : part.GetAll<Collider>()) {
            // Only what arrives with a body presses on what lies there.
            if (collider->isTrigger || !collider->IsEnabled()) continue;
            const Vec3 position = toTarget * Vec4(part.Position(), 1);
            for (SceneObject* loose : App().Physics().FreeBodiesIn(*collider, position, turn * part.Rotation(),
                                                                   growth * part.WorldScale())) {
                auto* item = loose->TryGet<KitchenItem>();
                // Collected first and put away after the walk, so that nothing is moved while the
                // subtree is being visited. The object's own parts do not count as obstacles.
                if (item && !loose->IsWithin(object)) inTheWay.push_back(item);
            }
        }
    });
    for (KitchenItem* item : inTheWay) item->PutAway();
}

void InteractableObjects::Arrive() {
    SceneObject& object = Object();
    if (itemCondition == ItemState::picking) {
        object.SetLocalPosition(targetPosition);
        object.SetLocalRotation(targetRotation);
    } else if (itemCondition == ItemState::placing) {
        object.SetPosition(targetPosition);
        object.SetRotation(targetRotation);
    }
    object.SetLocalScale(targetScale);

    // Taken out first because EndMotion clears the member. The action therefore runs with the
    // object ready and the gate open.
    const std::function<void()> completeAction = std::move(onCompleteLerpAction);
    EndMotion();
    if (completeAction) completeAction();
    onCompleteLerpAction = nullptr;
}

void InteractableObjects::EndMotion() {
    Controller().CanPickItem(true);
    itemCondition = ItemState::ready;
    lerpTransition = 0;
    onCompleteLerpAction = nullptr;
}

void InteractableObjects::OnDisable() {
    // The controller may already be gone when the scene is torn down.
    if (!GameController::instance) return;
    // OnFrame no longer runs for a hidden object, so an unfinished motion would leave the gate
    // shut for everything else.
    if (!IsReady()) EndMotion();
    if (Controller().currentPicketItem != this) return;
    if (!indicator.empty()) CurrentSpot().Object().SetActive(false);
    Controller().UpdateCurrentPickedItem(nullptr);
    // Shown again, it must not hang before the camera.
    if (!Object().IsActive()) Object().SetParent(Controller().KitchenPackParent);
}

void InteractableObjects::LeaveHand() {
    Object().SetParent(Controller().KitchenPackParent);
    Controller().UpdateCurrentPickedItem(nullptr);
}

// Position and rotation are kept in world terms but scale in local terms, so the full pose comes
// back only under a parent of the same scale.
void InteractableObjects::RecordStartPose() {
    startPosition = Object().Position();
    startRotation = Object().Rotation();
    startScale = Object().LocalScale();
}

void InteractableObjects::ReturnToStartPose() {
    Object().SetPosition(startPosition);
    Object().SetRotation(startRotation);
    Object().SetLocalScale(startScale);
}

void InteractableObjects::SetCollidersEnabled(bool enabled) const {
    for (Collider* collider : Object().GetAll<Collider>()) collider->SetEnabled(enabled);
}

bool InteractableObjects::IsOffered() const {
    const auto* collider = Object().TryGet<Collider>();
    return collider && collider->IsLive() && !isKeptFromAim_;
}

// Reaches direct children only, and one box collider on each; deeper descendants and other
// collider shapes keep their state.
void InteractableObjects::SetChildBoxCollidersEnabled(bool enabled) const {
    for (const SceneObject* child : Object().Children()) {
        if (auto* box = child->TryGet<BoxCollider>()) box->SetEnabled(enabled);
    }
}

}  // namespace ember
