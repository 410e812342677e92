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

    /// The menu and the in-game interface call these widgets by the same names.
    template <class Owner>
    void GiveTo(Owner& owner) const {
        owner.nameMainPanel = name;
        owner.responsibilitPointsText = points;
        owner.levelUpdatingSlider = progress;
        owner.levelTextInStar = level;
        owner.ratingText = rating;
        owner.ratingBar = stars;
    }
};

/// A card in the parent's top left corner that is also the button to the profile.
Standing AddStanding(SceneObject& parent, Button::Listener onClick);

}  // namespace ember
