#pragma once

#include <string>
#include <string_view>

#include "engine/ordered_map.h"

namespace ember {

/// The stock as it is saved: a JSON object from item id to count, in order and without whitespace: {"1":3,"18":-1}.
std::string WriteStockText(const OrderedMap<int, int>& stock);
/// Any text that is not such an object gives an empty stock.
OrderedMap<int, int> ReadStockText(std::string_view text);

}  // namespace ember
