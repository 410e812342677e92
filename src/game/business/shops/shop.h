#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/ordered_map.h"
#include "engine/scene/component.h"

namespace ember {

class Box;
class UIController;

/// A town shop: keeps a cart, and hands over the grocery box once the cart is paid for.
class Shop : public Component {
public:
    std::string shopName;
    Ref<Box> cartBoxRef;
    Ref<SceneObject> boxSpawnPoint;
    OrderedMap<int, int> cartItems;  ///< Item id to count.
    Ref<SceneObject> pointingOnCashCounter;
    SoundClip doorEnterSound;
    SoundClip doorExitSound;

    /// Opens the cart panel.
    void CheckOut();
    void AddToCart(int id);
    void RemoveFromCart(int id);
    void OnPlayerEnter();
    void OnPlayerExit();
    void OnCheckoutComplete();
    /// Stands the grocery box on this shop's counter, for the player to carry home.
    void PutOutBox();

protected:
    struct Traits {
        const char* name;
        void (UIController::*showPanel)(bool);
        const char* enterEvent;
        const char* exitEvent;
        const char* checkoutEvent;
        const char* purchaseEvent;
    };

    explicit Shop(const Traits& traits) : shopName(traits.name), traits_(traits) {}

private:
    Traits traits_;
};

class ButcherShop final : public Shop {
public:
    ButcherShop();
};

class GroceryShop final : public Shop {
public:
    GroceryShop();
};

class VeggiesShop final : public Shop {
public:
    VeggiesShop();
};

}  // namespace ember
