/*
 * Handles the pause and settings panels, the sound and sensitivity controls, and the buttons that
 * open web pages. The panels share the time scale: 0 while paused, 0.1 in the settings, 1 after a
 * resume. Closing the settings leads back to the pause, not to the game.
 */
#include "game/interface/ui_controller.h"

#include "engine/application.h"
#include "engine/net/browser.h"
#include "engine/player/first_person_controller.h"
#include "engine/ui/slider.h"
#include "game/core/ids.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/core/sound_controller.h"

namespace ember {
namespace {

constexpr float kSettingsTimeScale = 0.1f;
constexpr float kCaptionDelay = 0.2f;  ///< Real seconds.

}  // namespace

void UIController::OnPressPause() {
    Click();
    pausePanel->SetActive(true);
    App().Time().SetTimeScale(0);
}

void UIController::OnPressResume() {
    Click();
    pausePanel->SetActive(false);
    App().Time().SetTimeScale(1);
    RequestInterstitial();
}

void UIController::OnPressRestart() {
    Click();
    App().LoadScene(SceneId::game);
}

void UIController::OnPressSetting() {
    settingPanel->SetActive(true);
    pausePanel->SetActive(false);
    App().Time().SetTimeScale(kSettingsTimeScale);
    Click();
    // The delay is counted in game time, which runs at 0.1 here: 0.1 * 0.2 = 0.02 game seconds
    // last 0.2 real ones. At the pause's scale of 0 the call would not fall due.
    CallAfter(kSettingsTimeScale * kCaptionDelay, &UIController::OnChangeLocalizationLanguage);
}

void UIController::OnCloseSetting() {
    settingPanel->SetActive(false);
    // Also makes the click, so none is made here.
    OnPressPause();
}

void UIController::OnChangeSound() {
    ToggleSound();
    Click();
    GameSoundController::instance->OnChangeMusicGamePlay();
}

void UIController::OnChangeMusic() {
    ToggleMusic();
    Click();
    GameSoundController::instance->OnChangeMusicGamePlay();
}

void UIController::SetSenstivity() {
    senSitivitySlider->SetValue(Setting::sensitivity.Get());
    // Reads the value back from the slider, so the controller gets what the slider actually holds.
    FirstPersonController::instance->UpdateSensitivity(senSitivitySlider->Value());
}

void UIController::OnUpdateSensitivity() {
    FirstPersonController::instance->UpdateSensitivity(senSitivitySlider->Value());
    Setting::sensitivity.Set(senSitivitySlider->Value());
}

void UIController::OnPrivacyPress() {
    OpenWebPage(privacyUrl);
}

void UIController::OnClickConfirmTorvessa() {
    OpenWebPage(torvessaUrl);
    torvessaBuyPanel->SetActive(false);
}

void UIController::OnClickConfirmLumbrae() {
    OpenWebPage(lumbraeUrl);
    lumbraeBuyPanel->SetActive(false);
}

}  // namespace ember
