#pragma once

#include <span>

namespace ember {

/// Whether Detour, which trusts every count and index in a tile, can use these bytes without reading past them.
bool IsSoundTile(std::span<const unsigned char> tile);

}  // namespace ember
