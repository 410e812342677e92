#pragma once

#include <string>

#include "engine/ui/dropdown.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "scenes/widgets/theme.h"

namespace ember {

Slider& AddSlider(SceneObject& parent, std::string name, float min, float max,
                  const Placement& place = Place::Wide(kTouchSize));
/// Its caption carries a right-to-left fixer.
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Placement& place = Place::Wide(kTouchSize));
TextField& AddTextField(SceneObject& parent, std::string name, const Placement& place = Place::Wide(kTouchSize));

/// Covers the whole window: add it before everything that is to be tapped over it.
LookPad& AddLookPad(SceneObject& parent);
/// In the bottom left corner, where it takes 156 dp square.
Joystick& AddJoystick(SceneObject& parent);

}  // namespace ember
