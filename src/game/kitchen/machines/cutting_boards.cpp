/*
 * Runs the meat boards, which need the cleaver in the hand. A tap passes through that check to
 * Machines, and once a run starts, each board looks at its required spots to decide whether to
 * cut.
 */
#include "game/kitchen/machines/cutting_boards.h"

#include "engine/log.h"
#include "game/core/game_items.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/bowls/bowl_parent.h"
#include "game/kitchen/items/knives.h"
#include "game/kitchen/spots/indicator.h"

namespace ember {

void MeatCuttingBoard::OnInteract() {
    if (HeldItem<ButcherKnife>()) {
        Machines::OnInteract();
    } else {
        ShowMessage("Pick Butcher's Knife to cut");
    }
}

void MeatCuttingBoard::Cut() {
    butcherKnife->ProcessItem();
    // With no bowl on the spot nobody is told, and the cut still goes on.
    if (auto* bowl = requiredItems.at(0).preReqIndicater->Placed<BowlParent>()) bowl->OnPlacingNearCuttingBorad();
    HeldItem()->ButcherKnifePlaced();
}

std::optional<DishStep> ChickenPiecesCuttingBoard1::StepOfUse() const {
    if (itemProps->id != StationId::meatBoard) return MeatCuttingBoard::StepOfUse();
    // This board serves two recipes, so the bowl's spot decides which step counts; any other spot
    // gives none.
    switch (requiredItems.at(0).preReqId) {
        case StationId::tikkaBowlSpot: return DishStep{Dish::tikka, TikkaStep::cut};
        case StationId::chopsBowlSpot: LogDeveloper("---is Done---"); return DishStep{Dish::chops, ChopsStep::cut};
        default: return std::nullopt;
    }
}

void ChickenPiecesCuttingBoard1::OnKnifeOnMuttonCuttingBoard() {
    // With any other bowl spot, the knife stays in the hand and the meat on its spot.
    if (!FillsTikkaBowl()) return;
    Cut();
    requiredItems.at(1).preReqIndicater->DisablePlacedItem();
}

void MuttonChopsCuttingBoard::OnKnifeOnMuttonCuttingBoard() {
    if (requiredItems.at(1).preReqId == StationId::rawChopSpot) Cut();
}

}  // namespace ember
