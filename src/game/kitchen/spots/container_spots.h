/*
 * Ties the placing of plates, glasses and mugs to recipe progress. A step given to the constructor
 * is completed by every placing, and a spot with an index also finishes its dish when that index
 * is kOnTray. When a machine starts a run it calls ProcessItem, which the salad, bread, juice and
 * coffee spots pass on to the container standing on them.
 */
#pragma once

#include "game/kitchen/items/drinks.h"
#include "game/kitchen/items/plates.h"
#include "game/kitchen/spots/item_spot.h"

/// The spots of plates, glasses and mugs. An index is the spot's place in its container's list.
namespace ember {

/// The index of the spot on the tray, for a container that is filled at a station first.
constexpr int kOnTray = 1;

class PlateIndicator final : public ItemSpot {
public:
    PlateIndicator() : ItemSpot({Dish::kebab, KebabStep::plateOnTray}) {}
};

class TikkaPlateIndicator final : public ItemSpot {
public:
    TikkaPlateIndicator() : ItemSpot({Dish::tikka, TikkaStep::plateOnTray}) {}
};

// Has no step, so placing this plate completes none.
class MuttonTikkaPlateIndicator final : public ItemSpot {};

class SaladPlateIndicator final : public ItemSpot {
public:
    SaladPlateIndicator() : ItemSpot({Dish::salad, SaladStep::plateOnBoard}) {}

    int saladPlateIndex = 0;

    void ProcessItem() override {
        // Without this test an empty spot would still complete the knife step, since only Tell
        // looks for a plate.
        if (!placedItem) return;
        CompleteStep({Dish::salad, SaladStep::knife});
        Tell(&SaladPlate::ProcessSalad);
    }

private:
    void RecordProgress() override {
        // Runs before the spot takes the plate, so it goes by the index and not by placedItem.
        // With index 1 a placing completes plateOnBoard and then finishes the dish with
        // saladOnTray; with index 0 it completes plateOnBoard only.
        if (saladPlateIndex == kOnTray) FinishDish({Dish::salad, SaladStep::saladOnTray});
    }
};

class BreadPlateIndicator final : public ItemSpot {
public:
    BreadPlateIndicator() : ItemSpot({Dish::bread, MachineDishStep::container}) {}

    int breadBasketIndex = 0;

    // If the spot is empty or holds something other than a BreadPlate, Tell only logs.
    void ProcessItem() override { Tell(&BreadPlate::OnprocessBread); }

private:
    void RecordProgress() override {
        if (breadBasketIndex == kOnTray) FinishDish({Dish::bread, MachineDishStep::containerOnTray});
    }
};

class GlassIndicator final : public ItemSpot {
public:
    GlassIndicator() : ItemSpot({Dish::juice, MachineDishStep::container}) {}

    int glassIndex = 0;

    void ProcessItem() override { Tell(&Glass::JuiceProcessing); }

private:
    void RecordProgress() override {
        if (glassIndex == kOnTray) FinishDish({Dish::juice, MachineDishStep::containerOnTray});
    }
};

class MugIndicator final : public ItemSpot {
public:
    MugIndicator() : ItemSpot({Dish::coffee, MachineDishStep::container}) {}

    int coffeeIndex = 0;

    void ProcessItem() override { Tell(&Mug::CoffeeProcessing); }

private:
    void RecordProgress() override {
        if (coffeeIndex == kOnTray) FinishDish({Dish::coffee, MachineDishStep::containerOnTray});
    }
};

}  // namespace ember
