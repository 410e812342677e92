#pragma once

#include <string>

#include "game/core/interactable_objects.h"

namespace ember {

/// The money that a satisfied customer leaves on a table, with the rating of the order.
class Cash final : public InteractableObjects {
public:
    int cashAmount = 0;
    int orderRating = 0;
    std::string ratingComent;
    SoundClip cashSound;

    void UpdateRating(int rating, std::string comment);
    /// Puts the money down and asks the player to collect it.
    void UpdateCashAmount(int price, int table);
    /// Pays the player and frees the table.
    void OnInteract() override;

private:
    void OnStart() override {}

    int tableId = 0;
    int taskId = -1;
};

}  // namespace ember
