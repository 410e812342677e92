#pragma once

#include "game/core/interactable_objects.h"

namespace ember {

/// The stall's sign: a tap opens the stall for the day. Its second child has the animator that turns it over.
class SignBoard final : public InteractableObjects {
public:
    void AddTaskInstruction(int id) override { taskId = id; }
    void OnInteract() override;

private:
    int taskId = -1;
};

}  // namespace ember
