#pragma once

#include "engine/scene/component.h"

namespace ember {

class BoxCollider;
class InteractableObjects;

/// The player's eye: finds the tappable object straight ahead of its own object, and taps it on request.
class PlayerInteraction final : public Component {
public:
    static inline Ref<PlayerInteraction> instance;

    /// The points of a box that a player tries to aim at, as fractions of its size from its middle.
    static constexpr Vec3 kAimPoints[] = {
        {0, 0, 0},        {0, 0.4f, 0},         {0.4f, 0.3f, 0},       {-0.4f, 0.3f, 0},      {0, 0.3f, 0.4f},
        {0, 0.3f, -0.4f}, {0.45f, 0.3f, 0.45f}, {-0.45f, 0.3f, 0.45f}, {0.45f, 0.3f, -0.45f}, {-0.45f, 0.3f, -0.45f}};
    /// One of kAimPoints, in the world.
    static Vec3 AimPoint(const BoxCollider& box, Vec3 fraction);

    float envInteractionDistance = 0;  ///< Metres.
    LayerMask interactionLayers = kAllLayers;
    Ref<InteractableObjects> currentInteractingObj;
    bool gameStarted = false;

    void StartGame(bool start) { gameStarted = start; }
    /// The interact button: taps what is aimed at, or else throws what is held.
    void OnInteract();
    bool isAlreadyIntreact() const { return currentInteractingObj.Get() != nullptr; }
    bool isTagIndicator() const;
    /// Whether a player could walk to somewhere from which `target`, which has a box collider, is within aim, once
    /// whatever else can be carried is cleared out of the way. It casts a few thousand rays: ask it when something has
    /// come to rest, not every frame.
    bool CanReach(const SceneObject& target) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

    /// Moves the aim and its outline; null aims at nothing.
    void AimAt(InteractableObjects* target);
};

}  // namespace ember
