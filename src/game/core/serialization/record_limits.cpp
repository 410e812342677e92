#include "game/core/serialization/record_limits.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "game/core/ids.h"
#include "game/core/player_data.h"
#include "game/kitchen/kitchen_data.h"

namespace ember {
namespace {

/// Half of what an int holds, so that play can go on adding to it.
constexpr int kMaxCount = 1'000'000'000;
/// The points for the next level grow with the level's square and must fit an int.
constexpr float kMaxLevel = 10'000;
/// Metres from the town's centre. Far beyond it the physics world loses its precision.
constexpr float kMaxDistance = 1000;
/// A rotation's length drifts from 1 by rounding alone; more than this would scale the player.
constexpr float kRotationTolerance = 1e-3f;

float Limit(float value, float highest) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0f, highest);
}

std::vector<int> ValidDishes(const std::vector<int>& dishes) {
    std::vector<int> valid;
    for (const int dish : dishes) {
        if (dish >= 0 && dish < Dish::count && std::ranges::find(valid, dish) == valid.end()) valid.push_back(dish);
    }
    return valid;
}

void LimitPose(PlayerData& record) {
    const float length = glm::length(record.playerRotation);
    const bool isUsable = glm::length(record.playerPosition) <= kMaxDistance && std::isnormal(length);
    if (!isUsable) {
        // The game scene gives a record that has never spawned the starting point's pose.
        const PlayerData fresh;
        record.playerPosition = fresh.playerPosition;
        record.playerRotation = fresh.playerRotation;
        record.isFirstSpawn = fresh.isFirstSpawn;
    } else if (std::abs(length - 1) > kRotationTolerance) {
        record.playerRotation /= length;
    }
}

}  // namespace

void KeepWithinLimits(PlayerData& record) {
    for (int* count : {&record.cash, &record.totalServedOrders, &record.responsibilityPoints}) {
        *count = std::clamp(*count, 0, kMaxCount);
    }
    record.day = std::clamp(record.day, 1, kMaxCount);
    record.playerRating = Limit(record.playerRating, kMaxCount);
    record.playerLevel = std::floor(Limit(record.playerLevel, kMaxLevel));
    record.menuItems = ValidDishes(record.menuItems);
    LimitPose(record);
}

void KeepWithinLimits(KitchenData& record) {
    record.kitchenMenu = ValidDishes(record.kitchenMenu);
}

}  // namespace ember
