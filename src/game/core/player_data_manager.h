#pragma once

#include "engine/scene/component.h"
#include "game/core/player_data.h"

namespace ember {

/// Owns the player's record for the whole run, and applies the rules of progression to it.
class PlayerDataManager final : public Component {
public:
    static inline Ref<PlayerDataManager> instance;

    PlayerData playerData;
    int nextLevelVal = 5;  ///< Responsibility points needed for the next level.
    float overallAvgRating = 0;

    void UpdateCash(int val) { playerData.cash += val; }
    void UpdateDay() { ++playerData.day; }
    void UpdateResponsibilityPoints(int amount) { playerData.responsibilityPoints += amount; }
    void UpdatePlayerRating(int playerRating) { playerData.playerRating += static_cast<float>(playerRating); }
    /// Recomputes the average rating.
    void UpdateRating();
    /// Raises the level by one, at most, if the points allow it.
    void UpdatePlayerLevel();
    void UpdateNextLevelVal();
    /// Marks a dish as cooked once.
    void ReadyMenuItems(int index);

    /// Writes the record to its file, with the player's pose if the game scene is up.
    void Save();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { Save(); }
};

}  // namespace ember
