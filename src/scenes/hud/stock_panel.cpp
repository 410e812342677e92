/*
 * Builds the panel that shows the contents of the player's box. It makes a fixed number of blank
 * slots and gives the UIController the parts of each one: button, picture, name and count. Filling
 * the slots and wiring their buttons is left to the holder of that list.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr int kSlots = 13;

StockSlot AddSlot(SceneObject& grid) {
    SceneObject& slot = AddWidget(grid, "Slot");
    // Called from within the braces below, which are evaluated in order, so the badge is added
    // after the picture and the name.
    const auto addBadge = [&slot]() -> SceneObject& {
        return AsShape(AddWidget(slot, "Count", Place::At(Anchor::topRight, {-3, 3}, {28, 22})), Palette::teal,
                       Image::kRound);
    };
    return {
        .button = AsButton(slot),
        .icon = AddPicture(slot, "Picture", nullptr, Place::At(Anchor::top, {0, 4}, {56, 56})),
        .name = AddChangingText(slot, Place::At(Anchor::bottom, {0, -5}, {96, 36}),
                                TextLook::small.Colored(Palette::charcoal)),
        .count = AddValue(addBadge(), "Figure", Place::Fill(2, 0), TextLook::light.Sized(14).OnOneLine()),
    };
}

}  // namespace

void AddStockPanel(SceneObject& parent, UIController& ui) {
    const Modal panel = AddModal(parent, "StockPanel",
                                 {.title = "Your box",
                                  .icon = "box",
                                  .size = {484, kFit},
                                  .onClose = Calls(ui, &UIController::OnCloseKitchenInventory)});
    ui.kitchenInventoryPanel = panel.root;
    AddText(panel.body, "Tap an ingredient to take it. The shops sell more.", Place::Wide(), TextLook::small);
    // Four columns take 4 * 104 + 3 * 6 = 434 of the panel's 484, and a fifth would not fit.
    // Thirteen slots thus need at least four rows, which is why the grid scrolls.
    SceneObject& grid = AddScrollGrid(panel.body, "Slots", Place::Fill(), {104, 100}, {6, 8});
    for (int slot = 0; slot < kSlots; ++slot) ui.kitchenInventoryItems.push_back(AddSlot(grid));
}

}  // namespace ember
