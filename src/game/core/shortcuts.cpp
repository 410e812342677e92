/*
 * Forwards calls to the managers' static instances, so the manager concerned has to exist before a
 * call. Callers include only the light header, which keeps them independent of the managers' own
 * headers.
 */
#include "game/core/shortcuts.h"

#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/core/game_manager.h"
#include "game/core/sound_controller.h"
#include "game/interface/ui_controller.h"

namespace ember {

void ShowMessage(std::string_view text) {
    UIController::instance->DisplayInstructions(text);
}

void PlaySound(const SoundClip& clip) {
    SoundController::instance->OnPlayInteractionSound(clip);
}

void ReportEvent(std::string_view eventName, std::string_view paramName, int value) {
    GameManager::instance->CallFireBase(eventName, paramName, value);
}

void RequestInterstitial() {
    AdsMediationManager::instance->ShowInterstitial();
}

}  // namespace ember
