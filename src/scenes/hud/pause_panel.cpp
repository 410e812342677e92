/*
 * Builds the pause dialog and the settings panel side by side under one parent, and hands both
 * roots to the UIController. The widgets keep no state here: a press goes straight to a method of
 * the controller, which must therefore outlive them.
 */
#include "scenes/hud/parts.h"

#include "scenes/panels/settings_panel.h"

namespace ember {

void AddPausePanels(SceneObject& parent, UIController& ui) {
    const Button::Listener resume = Calls(ui, &UIController::OnPressResume);
    // One listener serves both the dialog's own close and the Resume button, so either way out
    // runs OnPressResume.
    const Modal pause =
        AddModal(parent, "PausePanel", {.title = "Paused", .icon = "pause", .size = {290, kFit}, .onClose = resume});
    ui.pausePanel = pause.root;
    constexpr Placement kEntry = Place::Wide(54);
    AddButton(pause.body, "Resume", resume, {.icon = "play", .place = kEntry}).shortcut = Key::enter;
    AddButton(pause.body, "Settings", Calls(ui, &UIController::OnPressSetting),
              {.look = ButtonLook::secondary, .icon = "settings", .place = kEntry});
    AddButton(pause.body, "Restart", Calls(ui, &UIController::OnPressRestart),
              {.look = ButtonLook::secondary, .icon = "restart", .place = kEntry});

    const SettingsActions actions{
        .onClose = Calls(ui, &UIController::OnCloseSetting),
        .onSound = Calls(ui, &UIController::OnChangeSound),
        .onMusic = Calls(ui, &UIController::OnChangeMusic),
        .onSensitivity = Calls(ui, &UIController::OnUpdateSensitivity),
        .onPrivacy = Calls(ui, &UIController::OnPrivacyPress),
    };
    // The settings close through OnCloseSetting and not through resume, so leaving them need not
    // end the pause.
    ui.settingPanel = AddSettingsPanel(parent, ui, actions).root;
}

}  // namespace ember
