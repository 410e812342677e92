#pragma once

#include "game/kitchen/items/kitchen_item.h"

namespace ember {

/// Carries dishes, which are its children, from the kitchen's tray spot to a table.
class Tray final : public KitchenItem {
public:
    void OnInteract() override;
    void OnResetItem() override;
    /// Moves it from the hand onto a table's tray spot.
    void ServeToCustomer(const SceneObject& tableTrayRef);

private:
    /// Keeps the objectLayer that it was given.
    void OnStart() override {}
};

}  // namespace ember
