#pragma once

#include "game/kitchen/items/kitchen_item.h"

/// Raw goods: the stock panel hands one out, the player puts it on its spot, and a machine's run uses it up.
namespace ember {

class Onion final : public KitchenItem {};
class Cucumber final : public KitchenItem {};
class Tomato final : public KitchenItem {};
class Orange final : public KitchenItem {};
class CoffeeBeans final : public KitchenItem {};

class Chicken : public KitchenItem {
public:
    Chicken() { answersWhileMoving_ = true; }
};

class ChickenPiece final : public Chicken {};

/// Taking it is the first step of the kebab's recipe.
class Meat final : public KitchenItem {
public:
    void OnInteract() override;
};

class Dough final : public KitchenItem {
public:
    Ref<SceneObject> bread;

    void BreadAnimation() const { bread->SetActive(true); }

private:
    /// Each time it is handed out it is a fresh lump.
    void OnEnable() override { bread->SetActive(false); }
};

}  // namespace ember
