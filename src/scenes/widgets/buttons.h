#pragma once

#include <string>

#include "engine/ui/button.h"
#include "scenes/widgets/theme.h"

namespace ember {

enum class ButtonLook {
    primary,    ///< Ember: the one thing that a panel is for.
    secondary,  ///< Cream.
    reward,     ///< Teal: videos and gifts.
    danger,     ///< Red: closing and removing.
    overlay,    ///< Smoke: over the world.
};

struct ButtonOptions {
    ButtonLook look = ButtonLook::primary;
    /// Shown before the words.
    std::string icon;
    Placement place = Place::Sized(kFit, kTouchSize);
    float textSize = 18;
};

/// A button with words in the player's language, named after them. Its children are the icon, if any, and the label.
Button& AddButton(SceneObject& parent, const std::string& english, Button::Listener onClick,
                  const ButtonOptions& options = {});
/// A round button, named after its icon, which is its child 0.
Button& AddIconButton(SceneObject& parent, const std::string& icon, Button::Listener onClick,
                      ButtonLook look = ButtonLook::secondary, const Placement& place = Place::Square(kTouchSize));

/// Makes any widget a button, without adding children: AsButton gives it a face, AsTouchArea leaves it unseen.
Button& AsButton(SceneObject& widget, Button::Listener onClick = {}, ButtonLook look = ButtonLook::secondary);
Button& AsTouchArea(SceneObject& widget, Button::Listener onClick = {});
/// A button whose face is the sprite Icon("tab"), to be swapped for Icon("tab_selected").
Button& AsTab(SceneObject& widget);

/// Renames a button, whose first name comes from its words or its icon.
Button& Named(std::string name, Button& button);

/// A listener that calls one of a component's handlers.
template <class Owner>
Button::Listener Calls(Owner& owner, void (Owner::*handler)()) {
    return [&owner, handler] { (owner.*handler)(); };
}

}  // namespace ember
