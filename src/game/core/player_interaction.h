#pragma once

#include "engine/scene/component.h"

namespace ember {

class InteractableObjects;

/// The player's eye: finds the tappable object straight ahead of its own object, and taps it on request.
class PlayerInteraction final : public Component {
public:
    static inline Ref<PlayerInteraction> instance;

    float envInteractionDistance = 0;  ///< Metres.
    LayerMask interactionLayers = kAllLayers;
    Ref<InteractableObjects> currentInteractingObj;
    bool gameStarted = false;

    void StartGame(bool start) { gameStarted = start; }
    /// The interact button: taps what is aimed at, or else throws what is held.
    void OnInteract();
    bool isAlreadyIntreact() const { return currentInteractingObj.Get() != nullptr; }
    bool isTagIndicator() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

    /// Moves the aim and its outline; null aims at nothing.
    void AimAt(InteractableObjects* target);
};

}  // namespace ember
