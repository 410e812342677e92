/*
 * Builds one question dialog for each of two other games, using one local function for both, and
 * stores each dialog in its own field of the UIController.
 */
#include "scenes/hud/parts.h"

namespace ember {

void AddStoreLinkPanels(SceneObject& parent, UIController& ui) {
    const auto add = [&](Ref<SceneObject>& panel, const std::string& game, void (UIController::*open)()) {
        // Outlives this call. That works because panel refers to a field of ui and not to a local;
        // passing a temporary Ref would leave it dangling. The field is read on the press, after
        // the assignment below.
        const auto dismiss = [&ui, &panel] {
            ui.Click();
            panel->SetActive(false);
        };
        panel = AddQuestion(parent, {.name = game + "Panel",
                                     .title = game,
                                     .icon = "star",
                                     .text = "Open the store page of our other game?",
                                     .yes = "Visit store",
                                     .onYes = Calls(ui, open),
                                     .onNo = dismiss});
    };
    add(ui.torvessaBuyPanel, "Torvessa", &UIController::OnClickConfirmTorvessa);
    add(ui.lumbraeBuyPanel, "Lumbrae", &UIController::OnClickConfirmLumbrae);
}

}  // namespace ember
