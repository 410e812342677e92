#pragma once

#include "game/core/interactable_objects.h"
#include "game/interface/ui_controller.h"

namespace ember {

// Posters for the maker's other games: a tap asks whether to open the game's store page.

class LumbraeLink final : public InteractableObjects {
    void OnInteract() override { UIController::instance->OnShowConfirmLumbraeBuy(); }
};

class TorvessaLink final : public InteractableObjects {
    void OnInteract() override { UIController::instance->OnShowConfirmTorvessaBuy(); }
};

}  // namespace ember
