/*
 * Gives the recipe step that placing a bought ingredient or the coal completes, and leaves the tap
 * itself to ItemSpot. Dough also reacts when its machine starts a run, through ProcessItem. Coal
 * and boxes react as soon as they are placed, through OnPlaced.
 */
#pragma once

#include "game/kitchen/items/coal.h"
#include "game/kitchen/items/ingredients.h"
#include "game/kitchen/spots/item_spot.h"

/// The spots of what is bought.
namespace ember {

class MeatIndicator final : public ItemSpot {
public:
    MeatIndicator() : ItemSpot({Dish::kebab, KebabStep::meatOnMincer}) {}
};

class OnionIndicator final : public ItemSpot {
public:
    OnionIndicator() : ItemSpot({Dish::salad, SaladStep::onion}) {}
};

class CucumberIndicator final : public ItemSpot {
public:
    CucumberIndicator() : ItemSpot({Dish::salad, SaladStep::cucumber}) {}
};

class TomatoIndicator final : public ItemSpot {
public:
    TomatoIndicator() : ItemSpot({Dish::salad, SaladStep::tomato}) {}
};

class OrangeIndicator final : public ItemSpot {
public:
    OrangeIndicator() : ItemSpot({Dish::juice, MachineDishStep::ingredient}) {}
};

class CoffeeIndicator final : public ItemSpot {
public:
    CoffeeIndicator() : ItemSpot({Dish::coffee, MachineDishStep::ingredient}) {}
};

class ChickenPieceIndicator final : public ItemSpot {
public:
    ChickenPieceIndicator() : ItemSpot({Dish::tikka, TikkaStep::chickenOnBoard}) {}
};

class DoughIndicator final : public ItemSpot {
public:
    DoughIndicator() : ItemSpot({Dish::bread, MachineDishStep::ingredient}) {}

    // Called at the start of a run and not on placing, so the dough can lie on its spot until the
    // machine is used.
    void ProcessItem() override { Tell(&Dough::BreadAnimation); }
};

// The step is completed by the placing alone, before the coal is told anything.
class CoalIndicator final : public ItemSpot {
public:
    CoalIndicator() : ItemSpot({Dish::kebab, KebabStep::lightCoals}) {}

private:
    void OnPlaced() override { Tell(&Coal::OnPlacingCoalBag); }
};

// Passes no dish step to ItemSpot. RecordProgress reports the box to the tutorial and the recipe
// manager instead.
class BoxIndicator final : public ItemSpot {
public:
    /// The player has read what the tutorial says about the box.
    static void AfterplacingBox();

private:
    void RecordProgress() override;
    void OnPlaced() override;
};

}  // namespace ember
