#pragma once

#include <string_view>

#include "game/kitchen/items/dish_container.h"

namespace ember {

/// Goes on the tray empty and gets its dish there, from the grill. Its children are the dish's looks, by DishRating.
class GrillPlate : public DishContainer {
public:
    bool isKababPlaced = false;
    int kebabRating = 0;

    void OnPlaceKabab(int rating);
    void OnDeliverItem() override;
    void OnResetItem() override;

protected:
    explicit GrillPlate(std::string_view readyMessage) : readyMessage_(readyMessage) {}

private:
    void RegisterDish() override;
    void ForgetDish();

    std::string_view readyMessage_;
};

class Plate final : public GrillPlate {
public:
    Plate() : GrillPlate("Kebab is Ready") {}
};

class TikkaPlate final : public GrillPlate {
public:
    TikkaPlate() : GrillPlate("Tikka is Ready") {}
};

class MuttonChopPlate final : public GrillPlate {
public:
    MuttonChopPlate() : GrillPlate("Mutton Chops is Ready") {}
};

class SaladPlate final : public DishContainer {
public:
    SaladPlate() { answersWhileMoving_ = true; }

    void ProcessSalad() { StartRoutine(ProcessingSalad()); }

private:
    Routine ProcessingSalad();
};

class BreadPlate final : public DishContainer {
public:
    void OnprocessBread();
    /// Shows the bread at once, and the salad on any salad plate that is on the tray.
    void PlacingPlate() { StartRoutine(AfterPlacingPlate()); }

private:
    void OnRoti() { Object().Child(0).SetActive(true); }
    Routine AfterPlacingPlate();
};

}  // namespace ember
