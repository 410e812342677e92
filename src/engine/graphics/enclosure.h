#pragma once

#include "engine/graphics/drawn_component.h"

namespace ember {

/// A room that fills its object's unit cube. From farther away than `sightDistance` its windows show next to nothing,
/// so whatever is wholly inside is not drawn.
class Enclosure final : public DrawnComponent<Enclosure> {
public:
    float sightDistance = 12;  ///< Metres from the walls. Less, and things are seen to appear.
};

}  // namespace ember
