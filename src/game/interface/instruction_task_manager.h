#pragma once

#include <string>

#include "engine/ordered_map.h"
#include "engine/scene/component.h"

namespace ember {

struct InstructionsData {
    int prority = 0;  ///< The larger wins.
    std::string headings;
};

/// Keeps the open objectives, and decides which of them the objective line shows.
class InstructionTaskManager final : public Component {
public:
    static constexpr int kNoTask = -1;
    static constexpr int kErrandPriority = 1;
    static constexpr int kRecipePriority = 5;

    static inline Ref<InstructionTaskManager> instance;

    OrderedMap<int, InstructionsData> instructionsTasks;
    int taskCounter = 0;
    int activeTaskId = kNoTask;

    /// Returns the id to complete it with.
    int AddTask(std::string text, int priority);
    /// An id that is not open, kNoTask included, is ignored.
    void OnCompletionTasks(int id);

private:
    void OnCreate() override { instance = this; }

    void GetNextInstruction();
};

}  // namespace ember
