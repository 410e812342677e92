#include "scenes/catalogue.h"

#include <algorithm>

#include "engine/content_error.h"
#include "game/core/game_manager.h"

namespace ember {

const GameItems& Item(std::string_view key) {
    const std::vector<GameItems>& items = GameManager::instance->gameItems;
    const auto found = std::ranges::find(items, key, &GameItems::key);
    if (found == items.end()) throw ContentError("items.toml has no item \"" + std::string(key) + "\"");
    return *found;
}

}  // namespace ember
