#pragma once

#include <string_view>

#include "game/kitchen/items/dish_container.h"

namespace ember {

/// Is filled at a machine, with an animator for the rising drink, and frees the machine's spot by itself.
class DrinkContainer : public DishContainer {
public:
    void OnResetItem() override;

protected:
    explicit DrinkContainer(std::string_view readyMessage) : readyMessage_(readyMessage) {}

    Routine Fill();
    /// Starts the pouring, which ends full, or makes it ready for the next time.
    virtual void ShowDrink(bool show) = 0;

private:
    std::string_view readyMessage_;
};

class Glass final : public DrinkContainer {
public:
    /// The animator's switch for the pouring.
    static constexpr const char* kPlay = "play";

    Glass() : DrinkContainer("Juice Glass is Ready") {}

    Ref<SceneObject> juice;

    void JuiceProcessing() { StartRoutine(Fill()); }

private:
    void ShowDrink(bool show) override;
};

class Mug final : public DrinkContainer {
public:
    Mug() : DrinkContainer("Coffee is Ready") {}

    Ref<SceneObject> coffeeFilling;  ///< With an animator of its own, which pours it.

    void CoffeeProcessing() { StartRoutine(Fill()); }

private:
    void ShowDrink(bool show) override;
};

}  // namespace ember
