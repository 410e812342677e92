/*
 * Opens the stall on a tap, once the tutorial is done and today's menu has a dish. A tap that
 * fails either check only shows a message and changes nothing.
 */
#include "game/core/sign_board.h"

#include <utility>

#include "engine/animation/animator.h"
#include "game/core/game_controller.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/interface/instruction_task_manager.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {

void SignBoard::OnInteract() {
    if (!Setting::tutorialDone.IsOn()) return ShowMessage("Before opening shop, complete tutorial");
    if (!KitchenInventory::instance->isHaveMenuItemInTodaysPanel()) {
        return ShowMessage("Add dish from menu for one time to open shop");
    }
    RequestInterstitial();
    KeepFromAim(true);
    Object().Child(1).Get<Animator>().SetEnabled(true);
    GameController::instance->OnStartDay();
    ReportPicked();
    // The exchange clears taskId before the call, so a later tap passes kNoTask, which the task
    // manager ignores.
    InstructionTaskManager::instance->OnCompletionTasks(std::exchange(taskId, InstructionTaskManager::kNoTask));
}

}  // namespace ember
