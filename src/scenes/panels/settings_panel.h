#pragma once

#include "scenes/widgets/modal.h"

namespace ember {

class SettingsControls;

/// What the menu and the game each do in their own way.
struct SettingsActions {
    Button::Listener onClose;
    Button::Listener onSound;
    Button::Listener onMusic;
    Button::Listener onSensitivity;
    Button::Listener onPrivacy;
};

/// The settings panel. Gives `controls` its widgets and pictures; its privacy address is left to the caller.
Modal AddSettingsPanel(SceneObject& parent, SettingsControls& controls, const SettingsActions& actions);

}  // namespace ember
