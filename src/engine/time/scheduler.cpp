/*
 * Steps routines and delayed calls from one list, by the clock's frame count and game time. A task
 * that has more to do is given a new due time and frame; one that has ended or been cancelled
 * leaves the list. RunDue compares with the clock as it stands, so the clock has to be advanced
 * first.
 */
#include "engine/time/scheduler.h"

#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace ember {

struct Scheduler::Task : Referable {
    explicit Task(Component& component) : owner(component), generation(component.routineGeneration_) {}

    // A change of the owner's generation cancels its routines but not its delayed calls.
    bool IsCancelled() const { return !owner || (!call && generation != owner->routineGeneration_); }

    Ref<Component> owner;
    std::uint32_t generation;
    Routine routine;
    std::function<void()> call;  ///< Set for a delayed call, in place of the routine.
    double dueTime = 0;
    std::uint64_t dueFrame = 0;
};

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}
Scheduler::~Scheduler() = default;

Ref<Referable> Scheduler::Start(Component& owner, Routine routine) {
    auto task = std::make_unique<Task>(owner);
    task->routine = std::move(routine);
    // The first stretch runs even for a hidden owner; only the rest is dropped.
    if (!Run(*task) || !owner.Object().IsShown()) return nullptr;
    return tasks_.emplace_back(std::move(task)).get();
}

void Scheduler::CallAfter(Component& owner, float seconds, std::function<void()> call) {
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(owner));
    task.call = std::move(call);
    Postpone(task, seconds);
}

void Scheduler::RunDue() {
    // By index: a task may start others.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        const bool due = clock_.Frame() >= task.dueFrame && clock_.GameTime() >= task.dueTime;
        // Emptied slots stay until the loop is over, so that indices hold.
        if (task.IsCancelled() || (due && !Run(task))) tasks_[i].reset();
    }
    std::erase(tasks_, nullptr);
}

bool Scheduler::Run(Task& task) const {
    if (task.call) {
        task.call();
        return false;
    }
    if (!task.routine.Resume()) return false;
    Postpone(task, task.routine.WaitTime());
    return true;
}

void Scheduler::Postpone(Task& task, float seconds) const {
    task.dueTime = clock_.GameTime() + seconds;
    // A wait of 0 in frame 10 is due in frame 11.
    task.dueFrame = clock_.Frame() + 1;
}

}  // namespace ember
