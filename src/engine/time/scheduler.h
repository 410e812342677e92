#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace ember {

class Clock;
class Component;

/// Keeps the waiting routines and delayed calls, and runs them when they are due, in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    /// Runs the routine to its first wait. The handle reads as null once the routine has ended.
    Ref<Referable> Start(Component& owner, Routine routine);
    void CallAfter(Component& owner, float seconds, std::function<void()> call);
    void RunDue();

private:
    struct Task;

    /// Whether the task has more to do.
    bool Run(Task& task) const;
    void Postpone(Task& task, float seconds) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace ember
