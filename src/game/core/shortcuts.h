#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

/// The calls to the managers that nearly every component makes, without their headers.
namespace ember {

/// UIController::DisplayInstructions.
void ShowMessage(std::string_view text);
/// SoundController::OnPlayInteractionSound.
void PlaySound(const SoundClip& clip);
/// GameManager::CallFireBase.
void ReportEvent(std::string_view eventName, std::string_view paramName, int value = 1);
/// AdsMediationManager::ShowInterstitial.
void RequestInterstitial();

}  // namespace ember
