/*
 * Builds the panel with today's dishes, and the question asked before one is removed. The slots
 * are made once, blank, and the UIController fills them later through the parts it is given. A
 * column with a hint stands beside the grid for the time when there are no dishes.
 */
#include "scenes/hud/parts.h"

#include "game/core/ids.h"

namespace ember {
namespace {

MenuSlot AddSlot(SceneObject& grid) {
    SceneObject& slot = AsWell(AddWidget(grid, "Dish"));
    return {
        .object = slot,
        .remove = Named("Remove", AddIconButton(slot, "trash", {}, ButtonLook::secondary,
                                                Place::At(Anchor::right, {-6, 0}, Vec2(kTouchSize)))),
        .price = AddPrice(slot, Place::At(Anchor::bottomLeft, {64, -5}), 15),
        .picture = AddPicture(slot, "Picture", nullptr, Place::At(Anchor::left, {4, 0}, {56, 56})),
        .name = AddValue(slot, "Name", Place::At(Anchor::topLeft, {64, 6}, {104, 24}),
                         TextLook::number.Sized(15).Aligned(TextAlign::left)),
    };
}

}  // namespace

void AddTodaysMenu(SceneObject& parent, UIController& ui) {
    const Modal menu = AddModal(parent, "MenuPanel",
                                {.title = "Today's menu",
                                 .icon = "menu",
                                 .size = {490, kFit},
                                 .onClose = Calls(ui, &UIController::OnPressCloseMenuButton)});
    ui.menuPanel = menu.root;

    SceneObject& empty = AddColumn(menu.body, "Empty");
    AddIcon(empty, "cloche", Place::Square(72));
    AddText(empty, "Nothing on the menu yet. Add a dish from the recipe book.");
    // This is the whole column, so switching it takes the icon along with the text.
    ui.noItemText = empty;

    // Two columns take 224 + 8 + 224 = 456 of the panel's 490.
    SceneObject& grid = AddScrollGrid(menu.body, "Dishes", Place::Fill(), {224, 62}, {8, 8});
    // With Dish::count slots, a menu that lists each dish once cannot run out of them.
    for (int slot = 0; slot < Dish::count; ++slot) ui.pinedMenuItems.push_back(AddSlot(grid));

    // The question hangs from parent and not from the menu, so the two are shown and hidden
    // independently.
    ui.recipieRemoveConfermationPanel =
        AddQuestion(parent, {.name = "RemoveDishPanel",
                             .title = "Remove dish",
                             .icon = "menu",
                             .text = "Take this dish off today's menu?",
                             .yes = "Remove",
                             .onYes = Calls(ui, &UIController::OnPressConfirmConfirmPanel),
                             .onNo = Calls(ui, &UIController::OnPressCancelConfirmPanel)});
}

}  // namespace ember
