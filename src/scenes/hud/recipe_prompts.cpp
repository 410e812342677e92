/*
 * Builds three dialogs around new dishes: one before the first cooking, one after it, and one for
 * a new level. All three hand their roots to the UIController, and their main buttons call back
 * into it. The level dialog also hands over its texts and picture, since these change from level
 * to level.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {

void AddRecipePrompts(SceneObject& parent, UIController& ui) {
    // No onClose is given, so the main button is the way out that is wired here. The same goes for
    // the completed dialog below.
    const Modal start =
        AddModal(parent, "StartRecipePanel", {.title = "A new dish", .icon = "chef_hat", .size = {380, kFit}});
    ui.confermationPanel = start.root;
    AddIcon(start.body, "recipe_book", Place::Square(72));
    AddText(start.body, "Cook it once to put it on your menu. Each step appears at the top left of the screen.");
    AddMainButton(start.body, "StartCooking", "Start cooking", "flame",
                  Calls(ui, &UIController::OnPressContinueOnConfermationPanel));

    const Modal done =
        AddModal(parent, "RecipeCompletedPanel", {.title = "Recipe complete!", .icon = "done", .size = {380, kFit}});
    ui.repicieCompletedPanel = done.root;
    AddShowpiece(done.body, Icon("cloche"));
    AddText(done.body, "Well done, chef! Your customers can order this dish once it is on the menu.");
    AddMainButton(done.body, "AddFinishedDish", "Add to menu", "plus", Calls(ui, &UIController::PressAddtomenuInPanel));
}

void AddLevelUpPanel(SceneObject& parent, UIController& ui) {
    // Closing the dialog and pressing its main button run the same method, so whatever must happen
    // on leaving belongs there.
    const Modal panel =
        AddModal(parent, "LevelUpPanel",
                 {.title = "Level up!", .icon = "trophy", .onClose = Calls(ui, &UIController::TurnOffLevelUpPanel)});
    ui.levelUpPanel = panel.root;
    ui.CurrentLevelText =
        AddValue(panel.body, "Level", Place::Wide(46), TextLook::banner.Sized(32).Colored(Palette::gold));
    // The trophy is the picture to start with; DishImage lets the controller replace it.
    ui.DishImage = AddShowpiece(panel.body, Icon("trophy"));
    ui.DishName = AddChangingText(panel.body, Place::Wide(28), TextLook::heading);
    ui.addToMenuInLevelUp =
        AddMainButton(panel.body, "LevelUpAdd", "Add to menu", "plus", Calls(ui, &UIController::TurnOffLevelUpPanel));
}

}  // namespace ember
