#pragma once

#include "engine/scene/component.h"

namespace ember {

class DoorOpen;

/// A trigger volume that opens a door for customers and holds it open while one is inside, or that ends the game when
/// the player comes home.
class TriggerDetecter final : public Component {
public:
    bool dayEndTrigger = false;
    Ref<DoorOpen> door;

private:
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;
};

}  // namespace ember
