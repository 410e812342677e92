#pragma once

#include "game/business/recipes/recipe_steps.h"
#include "game/core/ids.h"

namespace ember {

/// One step of one dish's recipe.
struct DishStep {
    int dish;
    int step;
};

/// Tells the recipe manager that the step is done.
void CompleteStep(DishStep done);
/// Completes a recipe's last step, and only then marks the dish as cooked once: after that its steps are ignored.
void FinishDish(DishStep last);

}  // namespace ember
