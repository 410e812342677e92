#pragma once

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace ember {

/// The player's saved record: the content of the save file "Player".
struct PlayerData {
    std::string name = "Enter Name Here";
    int cash = 80;
    int day = 1;                ///< The number of the next working day.
    int totalServedOrders = 0;  ///< Orders served to satisfied customers.
    int responsibilityPoints = 0;
    float playerRating = 0;  ///< The sum of all order ratings.
    float playerLevel = 0;   ///< A whole number.
    glm::vec3 playerPosition{0};
    glm::quat playerRotation{1, 0, 0, 0};
    bool isFirstSpawn = false;   ///< The record has been through a start of the game scene, so its pose is set.
    std::vector<int> menuItems;  ///< The dishes finished at least once, each listed once.

    bool ContainsMenuItem(int id) const { return std::ranges::find(menuItems, id) != menuItems.end(); }
    bool operator==(const PlayerData&) const = default;
};

}  // namespace ember
