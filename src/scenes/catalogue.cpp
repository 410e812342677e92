/*
 * Connects objects in the scene with their definitions in the item table, and gives them the
 * layer, tag and outline that interaction needs.
 */
#include "scenes/catalogue.h"

#include <algorithm>

#include "engine/content_error.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "game/core/game_manager.h"
#include "game/core/interactable_objects.h"

namespace ember {

// Needs a GameManager with its items loaded. The result points into its list, and MakeTappable
// stores that address, so the list must not be changed afterwards.
const GameItems& Item(std::string_view key) {
    const std::vector<GameItems>& items = GameManager::instance->gameItems;
    const auto found = std::ranges::find(items, key, &GameItems::key);
    if (found == items.end()) throw ContentError("items.toml has no item \"" + std::string(key) + "\"");
    return *found;
}

void MakeTappable(InteractableObjects& thing, std::string_view key, int layer) {
    thing.itemProps = &Item(key);
    thing.objectLayer = layer;
    // The layer is set on the object as well as noted in the component; both must agree.
    thing.Object().SetLayer(layer);
    thing.Object().Add<Outline>().SetEnabled(false);
}

void MakeSpot(InteractableObjects& spot, std::string_view key, const MaterialPtr& ghost) {
    MakeTappable(spot, key, Layer::spots);
    spot.Object().tag = Tag::indicator;
    SetMaterialInChildren(spot.Object(), ghost);
}

std::string Numbered(std::string_view stem, int number) {
    return std::string(stem) + "_" + std::to_string(number);
}

}  // namespace ember
