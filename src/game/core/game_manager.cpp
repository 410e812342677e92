/*
 * Serves the run-wide lists and the loading screen to the rest of the game: it looks up items,
 * unlocks dishes by level, passes events on to analytics and shows the loading panel while at
 * least one reason for it stands.
 */
#include "game/core/game_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/player_data_manager.h"
#include "game/core/shortcuts.h"
#include "game/core/singleton.h"
#include "game/localization/localize_text.h"
#include "services/analytics.h"

namespace ember {

void GameManager::OnCreate() {
    if (!ClaimInstanceForRun(*this)) return RequestInterstitial();  // The player has come back to the menu.
    loadingPanel->Object().SetActive(false);
}

void GameManager::CallFireBase(std::string_view eventName, std::string_view paramName, int val) {
    analytics_.LogEvent(eventName, paramName, val);
}

const GameItems* GameManager::GetItem(int id) const {
    const auto found = std::ranges::find(gameItems, id, &GameItems::id);
    return found == gameItems.end() ? nullptr : &*found;
}

void GameManager::UpdateMenuItems() {
    const float level = PlayerDataManager::instance->playerData.playerLevel;
    for (MenuItems& dish : menuItems) {
        // The flag is set here but not cleared. Levels can be fractional: 2.9 does not open a dish
        // that unlocks at 3.
        if (level >= static_cast<float>(dish.levelOfUnlock)) dish.isUnlocked = true;
    }
}

void GameManager::EnableLoadingScreen(bool enable, Loading reason) {
    // With both reasons set, clearing labels leaves the scene bit, so any() keeps the screen up.
    loadingFor_.set(static_cast<std::size_t>(reason), enable);
    loadingPanel->sprite = App().Rng().Pick(loadingImages);
    loadingIns->UpdateText(App().Rng().Pick(gameTips));
    loadingPanel->Object().SetActive(loadingFor_.any());
    Object().Get<Canvas>().SetEnabled(loadingFor_.any());
}

}  // namespace ember
