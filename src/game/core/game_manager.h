#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/game_items.h"
#include "game/core/menu_items.h"

namespace ember {

class Analytics;
class Image;
class LocalizeText;

/// What the loading screen is up for. It stays up while it is up for anything.
enum class Loading : std::uint8_t {
    scene,   ///< The game scene is coming up, or the menu waits for the list of languages.
    labels,  ///< The labels are taking another language.
    count,
};

/// Holds, for the whole run, the item catalogue, the dish list and the loading screen, whose canvas is on its object.
class GameManager final : public Component {
public:
    static inline Ref<GameManager> instance;

    explicit GameManager(Analytics& analytics) : analytics_(analytics) {}

    std::vector<GameItems> gameItems;
    std::vector<MenuItems> menuItems;
    std::vector<Sprite> loadingImages;
    std::vector<std::string> gameTips;
    Ref<Image> loadingPanel;
    Ref<LocalizeText> loadingIns;

    /// Sends one analytics event.
    void CallFireBase(std::string_view eventName, std::string_view paramName, int val);
    /// The first definition with this id, or null.
    const GameItems* GetItem(int id) const;
    /// Unlocks the dishes that the player's level allows.
    void UpdateMenuItems();
    /// Shows or hides the loading screen for a scene, with a fresh picture and tip.
    void EnableLoadingScreen(bool enable) { EnableLoadingScreen(enable, Loading::scene); }
    /// For one reason among others, so that labels refreshed while the game scene comes up leave it covered until it
    /// is ready.
    void EnableLoadingScreen(bool enable, Loading reason);

private:
    void OnCreate() override;

    Analytics& analytics_;
    std::bitset<static_cast<std::size_t>(Loading::count)> loadingFor_;
};

}  // namespace ember
