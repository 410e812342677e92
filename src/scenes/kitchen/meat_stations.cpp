/*
 * Builds the mincer and the two cutting boards, each of which uses up one kind of meat and needs
 * its own marinade bowl at its machine spot. The bowls must therefore exist, with their spots,
 * before this runs. Prerequisites are added in call order: meat then bowl for the mincer, bowl
 * then meat for the boards.
 */
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/items/grilled_meats.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/machines/cutting_boards.h"
#include "game/kitchen/spots/goods_spots.h"
#include "game/kitchen/spots/meat_spots.h"
#include "game/kitchen/spots/tool_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

Indicator& MachineSpot(const BowlParent& bowl) {
    return *bowl.indicator.at(BowlStage::atMachine);
}

/// Returns its spot, through which the boards send it back to its rack.
Indicator& AddButcherKnife(KitchenKit& kit) {
    // The spot is made first because the knife's list needs it; the knife is then recorded as the
    // item lying there.
    Indicator& spot = kit.Spot<ButcherKnifeIndicator>("butcher_knife_spot", "butcher_knife");
    spot.placedItem = kit.Tool<ButcherKnife>("butcher_knife", "butcher_knife", Grips::cleaver, {spot});
    return spot;
}

}  // namespace

void BuildMeatStations(KitchenKit& kit, KitchenInventory& inventory, const MarinadeBowls& bowls) {
    auto& mincer = kit.Machine<MinceMachine>("mincer", "mincer");
    Consumes(mincer, kit.Goods<Meat, MeatIndicator>("meat", "meat", Grips::flat), "Meat");
    Needs(mincer, MachineSpot(bowls.kebab), "Kebab Bowl");

    auto& chickenBoard = kit.Machine<ChickenPiecesCuttingBoard1>("chicken_board", "chop");
    Needs(chickenBoard, MachineSpot(bowls.tikka), "Tikka Bowl");
    Consumes(chickenBoard,
             kit.Goods<ChickenPiece, ChickenPieceIndicator>("chicken_pieces", "chicken_pieces", Grips::flat),
             "Chicken");

    auto& muttonBoard = kit.Machine<MuttonChopsCuttingBoard>("mutton_board", "chop");
    auto& rawChop =
        kit.Goods<MuttonChops, MuttonChopsIndicator>("raw_chop", "mutton_chops", Grips::flat, /*inBox=*/true);
    // Goods returns only the item, so its spot is reached through CurrentSpot to be marked as
    // boxed too.
    rawChop.CurrentSpot().Object().Get<MuttonChopsIndicator>().isInBoxItemIndicator = true;
    Needs(muttonBoard, MachineSpot(bowls.chops), "Chops Bowl");
    Consumes(muttonBoard, rawChop, "Mutton");

    // Both boards share one knife.
    chickenBoard.butcherKnife = muttonBoard.butcherKnife = AddButcherKnife(kit);
    inventory.Machines.insert(inventory.Machines.end(), {mincer, chickenBoard, muttonBoard});
}

}  // namespace ember
