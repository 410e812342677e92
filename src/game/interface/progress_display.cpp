/*
 * Reads the player's figures from the player data manager on each call and writes them to the
 * widgets it is given, keeping no state.
 */
#include "game/interface/progress_display.h"

#include <fmt/core.h>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_data_manager.h"

namespace ember {
namespace {

const PlayerDataManager& Progress() {
    return *PlayerDataManager::instance;
}

}  // namespace

std::string FormatNumber(float value) {
    // Rounds to tenths, then {:g} drops a trailing zero: 4.26 becomes 43 / 10 and reads "4.3",
    // while 4.0 reads "4".
    return fmt::format("{:g}", std::round(value * 10) / 10);
}

void ShowLevelProgress(Label& points, Image& bar) {
    const int earned = Progress().playerData.responsibilityPoints;
    points.SetText(fmt::format("{}/{}", earned, Progress().nextLevelVal));
    // 12 points of 15 fill 0.8 of the bar; the casts keep the fraction.
    bar.fillAmount = static_cast<float>(earned) / static_cast<float>(Progress().nextLevelVal);
}

void ShowLevel(Label& level) {
    level.SetText(FormatNumber(Progress().playerData.playerLevel));
}

void ShowAverageRating(Label& rating, Image& stars) {
    rating.SetText(FormatNumber(Progress().overallAvgRating));
    stars.fillAmount = Progress().overallAvgRating / kFullRating;
}

void ShowCash(Label& cash) {
    cash.SetText(std::to_string(Progress().playerData.cash));
}

}  // namespace ember
