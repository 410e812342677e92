#pragma once

#include <string_view>
#include <vector>

#include "game/core/interactable_objects.h"

namespace ember {

/// A door or a window that opens as the player comes near and closes behind them.
class DoorOpen final : public InteractableObjects {
public:
    bool isWindow = false;  ///< A window's first child is scaled along its z axis; a door turns.
    bool isOpen = false;
    bool isLock = false;       ///< Until the tutorial is finished.
    float doorOpenAngle = 0;   ///< Degrees; for a window, the scale.
    float doorCloseAngle = 0;  ///< Likewise.
    float smooth = 1;          ///< Per second. Much under 4, and a walking player reaches the door before it is open.
    std::string_view interactName = "DOOR";
    SoundClip doorSound;

    void OnHoverItem() override;
    void OnInteract() override;
    /// Holds the door open for a second, wherever the player is, and for as long as the customer stays in the
    /// trigger volume that it has walked into.
    void OnCustomerOpenDoor(SceneObject& customer);
    /// The customer has walked out of one of the door's trigger volumes.
    void OnCustomerLeaveTrigger(SceneObject& customer);
    void TurnOffDoorWaring();

private:
    void OnStart() override;
    void OnFrame(float dt) override;

    void Turn(float dt);
    void Slide(float dt);
    void GiveTutorialHints(float playerDistance);
    Routine EndCustomerPassage();
    bool IsCustomerInTheWay();

    Vec3 initialDoorAngle{0};
    bool doorLocking = false;  ///< The lock warning has been shown.
    bool butcherDoor = false;  ///< The tutorial has been told that the player is here.
    bool isCustomerEntering = false;
    Ref<Referable> enteringRoutine;
    /// Once for each of the door's trigger volumes that a customer is in. A customer who is gone reads as null.
    std::vector<Ref<SceneObject>> customersInTheWay;
};

}  // namespace ember
