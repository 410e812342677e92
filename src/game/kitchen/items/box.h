#pragma once

#include "game/kitchen/items/kitchen_item.h"

namespace ember {

/// The grocery box. After a checkout it waits at the shop to be carried home; in the kitchen it opens the stock panel.
class Box final : public KitchenItem {
public:
    bool inKitchen = false;
    Ref<SceneObject> pointingOnBox;
    int taskId = -1;  ///< The objective that bringing it home completes, if any.

    void OnInteract() override;
    void AddTaskInstruction(int id) override { taskId = id; }

    void PlaceBoxInKitchen();
    void EnablePointingBox() const { pointingOnBox->SetActive(true); }
    /// Sets inKitchen; a box that has left frees its spot.
    void IsInKitchen(bool enable);

private:
    void OpenStock() const;
    void Carry();
};

}  // namespace ember
