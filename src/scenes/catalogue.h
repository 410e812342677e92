#pragma once

#include <string_view>

#include "game/core/game_items.h"

namespace ember {

/// The definition with this key in data/items.toml; a missing one is a ContentError.
const GameItems& Item(std::string_view key);

}  // namespace ember
