#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

/// The kitchen's saved record: the content of the save file "KitchenData".
struct KitchenData {
    std::optional<std::string> buyableItems;  ///< The stock as text; none until the first save.
    std::vector<int> kitchenMenu;             ///< Today's dishes in the order they were added, each listed once.

    bool operator==(const KitchenData&) const = default;
};

}  // namespace ember
