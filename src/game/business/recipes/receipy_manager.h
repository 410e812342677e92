#pragma once

#include "engine/scene/component.h"
#include "game/business/recipes/recipe_steps.h"
#include "game/core/ids.h"

namespace ember {

/// Leads the player through a dish's first cooking, one step at a time on the objective line.
class ReceipyManager final : public Component {
public:
    static inline Ref<ReceipyManager> instance;

    int currentReceipyIndex = Dish::none;  ///< The dish being followed.
    int currentReceipyStepIndex = 0;       ///< The number of steps once the recipe is done.
    int activeTaskid = -1;

    void SetCurrentReceipy(int receipyIndex);
    /// Anything may report any step at any time. Dish::none stands for the dish being followed.
    void OnCompleteStep(int receipyIndex, int stepIndex);
    /// A dish has been cooked for the first time: if it is the one followed, its recipe is done, whichever steps
    /// the player found a way round.
    void OnDishFinished(int dish);
    /// A cart has been paid for.
    void OnPurchase();
    void OnPlaceBox();
    void OnPlaceTray();

    static bool IsTrayPlaced();
    static bool IsBoxPlaced();

private:
    void OnCreate() override;

    int StepCount() const;
    void GetNextStep();
    void DisplayNextStep();
    void IsTrayPlaceAlready();
};

}  // namespace ember
