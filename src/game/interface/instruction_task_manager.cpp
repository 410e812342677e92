/*
 * Tracks open objectives by id and shows the one with the highest priority. When the shown one is
 * completed, the rest are searched again.
 */
#include "game/interface/instruction_task_manager.h"

#include "game/interface/ui_controller.h"

namespace ember {

int InstructionTaskManager::AddTask(std::string text, int priority) {
    // Ids start at 1, so none can equal kNoTask.
    const int id = ++taskCounter;
    instructionsTasks[id] = {priority, text};
    if (activeTaskId == kNoTask) {
        GetNextInstruction();
    } else if (instructionsTasks[activeTaskId].prority < priority) {
        // Only a strictly higher priority takes over: a recipe at 5 displaces an errand at 1, but
        // not another recipe.
        activeTaskId = id;
        UIController::instance->UpdateStepsInstructions(text);
    }
    return id;
}

void InstructionTaskManager::OnCompletionTasks(int id) {
    if (!instructionsTasks.Remove(id) || id != activeTaskId) return;
    // The line empties, then the next objective comes in with its own animation.
    UIController::instance->UpdateStepsInstructions("");
    GetNextInstruction();
}

void InstructionTaskManager::GetNextInstruction() {
    const InstructionsData* best = nullptr;
    activeTaskId = kNoTask;
    for (const auto& [id, task] : instructionsTasks) {
        // On a tie the task met first stays.
        if (best && task.prority <= best->prority) continue;
        best = &task;
        activeTaskId = id;
    }
    // Without open tasks activeTaskId remains kNoTask, so the next AddTask shows its task whatever
    // the priority.
    UIController::instance->UpdateStepsInstructions(best ? best->headings
                                                         : "Follow the Recipe and Serve the Customers");
}

}  // namespace ember
