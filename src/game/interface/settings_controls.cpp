/*
 * Keeps a settings panel's widgets in step with the stored settings. The switches are loaded once
 * and then flipped in place, with the sound controller told of each flip. The language drop-down
 * is filled when the language table is there; from then on a new choice is stored, applied through
 * the localization manager, and shown as the drop-down's caption.
 */
#include "game/interface/settings_controls.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/application.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "game/core/settings.h"
#include "game/core/sound_controller.h"
#include "game/localization/arabic_fix.h"
#include "game/localization/localization_manager.h"

namespace ember {

void SettingsControls::LoadSwitches() {
    // Both counters hold only 0 or 1, because they index the off and on sprites.
    soundCounter = Setting::sound.IsOn();
    musicCounter = Setting::music.IsOn();
    ShowSwitches();
}

void SettingsControls::ShowSwitches() {
    soundBtn->sprite = soundBtnSprites[soundCounter];
    musicBtn->sprite = musicBtnSprites[musicCounter];
}

void SettingsControls::ToggleSound() {
    // Turns 0 into 1 and 1 into 0.
    soundCounter = 1 - soundCounter;
    ShowSwitches();
    SoundController::instance->OnSoundChanged(soundCounter);
}

void SettingsControls::ToggleMusic() {
    musicCounter = 1 - musicCounter;
    ShowSwitches();
    SoundController::instance->OnMusicChanged(musicCounter);
}

void SettingsControls::ShowVersion() {
    versionText->SetText(fmt::format("v {}", Application::Version()));
}

void SettingsControls::ShowLanguagesLoading(bool loading) {
    languageLoadingTxt->SetActive(loading);
    availableLanguages->Object().SetActive(!loading);
}

void SettingsControls::FillLanguages() {
    LocalizationManager& localization = *LocalizationManager::instance;
    // A table with fewer columns than the one the language was picked from shows the nearest, its last.
    const int lastLanguage = std::max(0, static_cast<int>(localization.languages.size()) - 1);
    // With 5 languages a stored 7 selects 4, and an empty table selects 0. The stored setting
    // itself is left as it was.
    selectedLanguageIndex = std::min(Setting::language.Get(), lastLanguage);
    ShowLanguagesLoading(false);
    availableLanguages->SetOptions(localization.languages);
    availableLanguages->SetValue(selectedLanguageIndex);
    ShapeLanguageCaption();
    localization.OnUpdateLocalization(selectedLanguageIndex, true);
}

void SettingsControls::OnChangeLanguage(int index) {
    // The index already in use needs no work, so a report of the value that FillLanguages has just
    // set does not store or apply it again.
    if (index == selectedLanguageIndex) return;
    selectedLanguageIndex = index;
    Setting::language.Set(index);
    LocalizationManager::instance->OnUpdateLocalization(index, false);
    ShapeLanguageCaption();
}

void SettingsControls::ShapeLanguageCaption() {
    const std::vector<std::string>& names = availableLanguages->Options();
    if (selectedLanguageIndex >= std::ssize(names)) return;  // The table has not arrived.
    ArabicFix::Show(availableLanguages->caption->Object(), names[selectedLanguageIndex]);
}

}  // namespace ember
