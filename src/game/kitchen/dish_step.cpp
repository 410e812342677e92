/*
 * Passes cooking progress on to the recipe manager and, for a dish's last step, to the player's
 * data as well.
 */
#include "game/kitchen/dish_step.h"

#include "game/business/recipes/receipy_manager.h"
#include "game/core/player_data_manager.h"

namespace ember {

void CompleteStep(DishStep done) {
    ReceipyManager::instance->OnCompleteStep(done.dish, done.step);
}

void FinishDish(DishStep last) {
    CompleteStep(last);
    PlayerDataManager::instance->ReadyMenuItems(last.dish);
}

}  // namespace ember
