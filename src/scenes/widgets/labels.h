#pragma once

#include <string>

#include "scenes/widgets/theme.h"

namespace ember {

/// Words: shown in the player's language, through the LocalizeText and the right-to-left fixer on its object.
Label& AddText(SceneObject& parent, const std::string& english, const Placement& place = Place::Wide(),
               const TextStyle& style = TextLook::body);
/// The same, with `<b>` and `<color=#rrggbb>` markup.
RichLabel& AddRichText(SceneObject& parent, const std::string& english, const Placement& place = Place::Wide(),
                       const TextStyle& style = TextLook::body);
/// An empty label for what the game writes itself and never translates: a number, a name, the time.
Label& AddValue(SceneObject& parent, std::string name, const Placement& place = Place::Fit(),
                const TextStyle& style = TextLook::number);
/// Gives such a label a right-to-left fixer alone.
Label& WithArabicFix(Label& label);

}  // namespace ember
