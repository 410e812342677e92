#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/material.h"
#include "engine/scene/layers.h"

#include "game/core/game_items.h"

namespace ember {

class InteractableObjects;

/// The definition with this key in data/items.toml; a missing one is a ContentError.
const GameItems& Item(std::string_view key);

/// Gives a thing its definition, and the outline that shows while it is aimed at. On the world's layer it also stops
/// the player.
void MakeTappable(InteractableObjects& thing, std::string_view key, int layer = Layer::world);
/// As MakeTappable, for a placement spot, which is drawn in the `ghost` material.
void MakeSpot(InteractableObjects& spot, std::string_view key, const MaterialPtr& ghost);

/// The name of one of a row of nodes: "mug_2".
std::string Numbered(std::string_view stem, int number);

}  // namespace ember
