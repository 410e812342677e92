#pragma once

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class BowlParent;
class Indicator;
struct GameItems;

/// Base of everything that the player can aim at and tap. It moves its object into the hand, onto a placement spot or
/// out of the hand, and keeps the game controller's pick gate shut meanwhile, so that one thing moves at a time.
class InteractableObjects : public Component {
public:
    enum class ItemType { masala, ingridient, other };
    enum class MasalaType { salt, paprika, tarmarik, blackPepper, whitePepper };
    enum class IngridientType { other, Yougert, Vinegar, BbqSauce };
    enum class ItemState { picking, placing, throwing, ready };

    const GameItems* itemProps = nullptr;
    ItemType itemType = ItemType::other;
    MasalaType maslaType = MasalaType::salt;
    IngridientType ingridientsType = IngridientType::other;
    bool isPickableItem = false;
    float camChildScale = 1;  ///< Scale in the hand.
    float normalScale = 1;    ///< Scale after a throw.
    Vec3 pickedAngle{0};      ///< Euler angles in the hand, relative to the camera.
    Vec3 pickedPosition{0};   ///< Position in the hand, relative to the camera.
    float throwForceMul = 1;
    std::vector<Ref<Indicator>> indicator;  ///< The placement spots that it passes through, in order.
    bool isPlacedRight = false;
    int currentIndicator = 0;  ///< The spot that it goes to next.
    int objectLayer = Layer::world;
    SoundClip pickObjectSound;
    SoundClip placeObjectSound;
    SoundClip throwObjectSound;
    ItemState itemCondition = ItemState::ready;

    /// Every frame while it is aimed at.
    virtual void OnHoverItem();
    /// The tap.
    virtual void OnInteract() {}
    /// Hands it the id of an objective that it is to complete.
    virtual void AddTaskInstruction(int /*taskId*/) {}
    /// A bowl has taken it from the hand to pour in. Returns the pour, which ends once it has left the bowl.
    virtual Ref<Referable> OnAddMasalaToBowl(BowlParent& /*bowl*/) { return nullptr; }
    virtual Ref<Referable> OnAddIngredientsToBowl(BowlParent& /*bowl*/) { return nullptr; }
    /// Corrects the running motion's target scale for the scale of the object's parent.
    virtual void UpdateKitchenCutlery();
    virtual void OnDeliverItem() {}
    virtual void OnResetItem() {}
    virtual void ChildOfTray() {}
    /// Moves the held object onto its current spot.
    virtual void PlaceItem();
    /// As PlaceItem, without the additions of a subclass; `completeAction` runs once the object has arrived.
    virtual void PlaceItem(std::function<void()> completeAction);
    /// Moves the held object to where it pours from. The pick gate stays open.
    virtual void MasalaItemPlace(const SceneObject& bowlforPosition);
    virtual void IngredientsItemsPlaced(const SceneObject& bowlforPosition) { MasalaItemPlace(bowlforPosition); }
    /// Lets go of the held object where it is.
    virtual void ButcherKnifePlaced();

    void SetObjectToCam();
    void ThrowPickedObject();
    /// Starts the placing motion toward the pose of `placingIndicaterRef`.
    void OnItemRightPlaced(const SceneObject& placingIndicaterRef);
    /// A negative layer stands for objectLayer.
    void SetObjectLayer(int layer);
    void StartMinceMachine();

    bool IsReady() const { return itemCondition == ItemState::ready; }
    Indicator& CurrentSpot() const { return *indicator.at(currentIndicator); }
    /// Switches every collider on the object itself.
    void SetCollidersEnabled(bool enabled) const;
    /// Keeps it from the aim while it is busy or may no longer be tapped, or offers it again. Its body stays, so that
    /// what is thrown still meets it, and it still hides from the aim what lies behind it.
    void KeepFromAim(bool kept) { isKeptFromAim_ = kept; }
    bool IsKeptFromAim() const { return isKeptFromAim_; }
    /// Whether the aim would offer it to a player who looks at it: it is there, with its body, and not kept from it.
    bool IsOffered() const;

protected:
    void OnCreate() override { RecordStartPose(); }
    void OnStart() override { objectLayer = Layer::world; }
    void OnFrame(float dt) override;
    /// Whatever is hidden or destroyed while held or moving lets go of the hand and the pick gate.
    void OnDisable() override;

    /// Whether the hand is free; if not, the player is told so.
    static bool CheckHandIsFree();
    /// The pick-up itself: the analytics event, then into the hand.
    void PickUp();
    void ReportPicked() const;

    void RecordStartPose();
    void ReturnToStartPose();
    void SetChildBoxCollidersEnabled(bool enabled) const;

    Vec3 startPosition{0};
    Quat startRotation = kNoRotation;
    Vec3 startScale{1};

private:
    void LeaveHand();
    /// Puts away whatever lies loose where the placing motion is to end, lest it end inside them.
    void ClearTheTarget() const;
    void Arrive();
    void EndMotion();

    Vec3 targetPosition{0};
    Quat targetRotation = kNoRotation;
    Vec3 targetScale{0};
    float lerpTransition = 0;
    std::function<void()> onCompleteLerpAction;
    bool isKeptFromAim_ = false;
};

}  // namespace ember
