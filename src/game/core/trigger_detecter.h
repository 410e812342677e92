#pragma once

#include "engine/scene/component.h"

namespace ember {

class DoorOpen;

/// A trigger volume that opens a door for customers, or that ends the game when the player comes home.
class TriggerDetecter final : public Component {
public:
    bool dayEndTrigger = false;
    Ref<DoorOpen> door;

private:
    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace ember
