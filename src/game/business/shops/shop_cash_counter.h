#pragma once

#include "game/core/interactable_objects.h"

namespace ember {

class Shop;

/// A shop's till: a tap opens the cart.
class ShopCashCounter final : public InteractableObjects {
public:
    Ref<Shop> shop;

    void OnHoverItem() override;
    void OnInteract() override;
};

}  // namespace ember
