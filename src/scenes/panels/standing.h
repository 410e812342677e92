#pragma once

#include "engine/ui/button.h"

namespace ember {

class Image;
class Label;

/// The widgets that show how far the player has come.
struct Standing {
    Label& name;
    Label& points;
    Image& progress;
    Label& level;
    Label& rating;
    Image& stars;
};

/// A card in the parent's top left corner that is also the button to the profile.
Standing AddStanding(SceneObject& parent, Button::Listener onClick);

}  // namespace ember
