#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "game/kitchen/items/kitchen_item.h"

namespace ember {

/// A bag of coal. Put on the grill, it lights it for the rest of the day.
class Coal final : public KitchenItem {
public:
    Ref<SceneObject> openCoals;  ///< The pile in the grill, hidden at first. Its children glow once it is lit.
    Ref<SceneObject> coalFirePlace;
    MaterialPtr coalMaterial;  ///< The lit fire place's.
    std::vector<Ref<SceneObject>> smoke;
    SoundClip firingCoalSound;

    void OnPlacingCoalBag() { StartRoutine(AferPlacingCoalBag()); }

private:
    Routine AferPlacingCoalBag();
    void LightGrill() const;
};

}  // namespace ember
