#pragma once

#include "game/kitchen/spots/indicator.h"

namespace ember {

/// Where a tray goes: in the kitchen, to be filled, or on a table, where a tap offers it to the customer.
class TrayIndicator final : public Indicator {
public:
    bool isKitchenTray = false;
    int trayTableId = 0;

    void OnInteract() override;
};

}  // namespace ember
