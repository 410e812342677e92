#pragma once

#include <string>

#include "engine/audio/audio_system.h"
#include "game/core/game_controller.h"
#include "game/core/player_data_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/localization/localize_text.h"
#include "support/game_test.h"

/// Short ways for a test to look into the running game.
namespace ember {

inline GameController& Controller() {
    return *GameController::instance;
}

inline UIController& Ui() {
    return *UIController::instance;
}

inline KitchenInventory& Kitchen() {
    return *KitchenInventory::instance;
}

inline PlayerData& Record() {
    return PlayerDataManager::instance->playerData;
}

/// The message line, in English.
inline std::string Message() {
    return Ui().instructionsText->Source();
}

/// The objective line, in English.
inline std::string Objective() {
    return Ui().instructionPanelText->Source();
}

inline int TimesPlayed(std::string_view clip) {
    return App().Audio().TimesPlayed(clip);
}

}  // namespace ember
