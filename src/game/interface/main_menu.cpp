/*
 * Runs the menu scene, from filling in the player's standing to loading the game. OnStart shows
 * stored values first and then fetches the languages, which may answer later through callbacks. On
 * a first run the loading screen stays up until that answer brings either the language chooser or
 * the no-internet panel. A language is known by its index in the drop-down, which the chooser's
 * buttons, the stored setting and the localization manager share.
 */
#include "game/interface/main_menu.h"

#include <cmath>

#include "engine/application.h"
#include "engine/net/browser.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/business/shop_manager.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/core/sound_controller.h"
#include "game/interface/progress_display.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr int kTestCash = 50;
constexpr float kLanguagesPerRow = 2;
// Seconds until the drop-down's caption is shaped again.
constexpr float kCaptionDelayInSettings = 0.2f;
constexpr float kCaptionDelayAfterChooser = 0.5f;

void ShowLoadingScreen(bool show) {
    GameManager::instance->EnableLoadingScreen(show);
}

}  // namespace

void MainMenu::OnStart() {
    ShowVersion();
    App().Time().SetTimeScale(1);
    ShowLoadingScreen(false);
    UpdateMainMenuCash();

    LoadSwitches();
    // These two calls also write both settings back, and the second starts or stops the music.
    SoundController::instance->OnSoundChanged(soundCounter);
    SoundController::instance->OnMusicChanged(musicCounter);
    ShopManager::instance->onUpdateCash.Subscribe(*this, &MainMenu::UpdateMainMenuCash);

    for (SceneObject* panel : {SettingPanel, noInternetPanel, selectLanguagePanel}) panel->SetActive(false);
    senSitivitySlider->SetValue(Setting::sensitivity.Get());
    ShowLanguagesLoading(true);
    UpdateName();
    ShowAverageRating(*ratingText, *ratingBar);
    ShowLevel(*levelTextInStar);
    ShowLevelProgress(*responsibilitPointsText, *levelUpdatingSlider);

    // On a first run this covers the menu until OpenLanguageChooser or OnLanguageFetchingFailed
    // takes it down.
    if (!Setting::languageChosen.IsOn()) ShowLoadingScreen(true);
    FetchLanguages();
}

void MainMenu::OnDestroy() {
    // The registered callbacks capture this menu, so they must not outlive it.
    LocalizationManager::instance->UnRegisterUIUpdateCallback();
    LocalizationManager::instance->UnRegisterFailedAction();
}

void MainMenu::Click() const {
    PlaySound(uiButtonSound);
}

void MainMenu::UpdateName() {
    nameMainPanel->SetText(PlayerDataManager::instance->playerData.name);
}

void MainMenu::UpdateMainMenuCash() {
    ShowCash(*cashText);
}

void MainMenu::FetchLanguages() {
    LocalizationManager& localization = *LocalizationManager::instance;
    if (localization.GetLanguagesList())
        return CallAfter(2 * App().Time().FrameTime(), &MainMenu::SetLocalizationDropdown);
    // Both callbacks are in place before the fetch begins, so that even an immediate answer is
    // received.
    localization.RegisterUIUpdateCallback([this] { SetLocalizationDropdown(); });
    localization.RegisterFailedCallback([this] { OnLanguageFetchingFailed(); });
    localization.InitializeLocalization();
}

void MainMenu::SetLocalizationDropdown() {
    FillLanguages();
    if (!Setting::languageChosen.IsOn()) OpenLanguageChooser();
}

// No language gets marked as chosen here, so the next start of the menu tries the first-run path
// again.
void MainMenu::OnLanguageFetchingFailed() {
    noInternetPanel->SetActive(true);
    ShowLoadingScreen(false);
}

void MainMenu::OpenLanguageChooser() {
    ShowLoadingScreen(false);
    selectLanguagePanel->SetActive(true);
    const std::vector<std::string>& names = availableLanguages->Options();
    for (int index = 0; index < std::ssize(names); ++index) {
        SceneObject& button = Object().GetScene().Spawn(languageBtnPrefab, *languagesContainer);
        button.Child(0).Get<LocalizeText>().UpdateText(names[index]);
        // The index is captured by value, as each button has to keep its own number after the loop
        // moves on.
        button.Get<Button>().AddListener([this, index] { OnPickLanguage(index); });
    }
    const Grid& grid = languagesContainer->Get<Grid>();
    const float rows = std::ceil(static_cast<float>(names.size()) / kLanguagesPerRow);
    // The container's height is set by hand to fit all rows. With 5 names, a cell height of 100.5
    // and a spacing of 10, it is 3 rows of 110, or 330.
    languagesContainer->Get<Widget>().place.size.y = rows * std::trunc(grid.cellSize.y + grid.spacing.y);
}

void MainMenu::OnPickLanguage(int index) {
    Click();
    selectedLanguageIndex = index;
    // Every mark is set, not just the new one, so that an earlier pick loses its mark.
    for (int i = 0; i < languagesContainer->ChildCount(); ++i)
        languagesContainer->Child(i).Child(1).SetActive(i == index);
    // Continue opens up only now, so its handler has an index the player picked.
    continueButton->interactable = true;
}

void MainMenu::OnPressContinueLanguageSelectPanel() {
    selectLanguagePanel->SetActive(false);
    // From here on, menu starts skip the chooser and its loading screen.
    Setting::languageChosen.Set(true);
    Setting::language.Set(selectedLanguageIndex);
    LocalizationManager::instance->OnUpdateLocalization(selectedLanguageIndex, false);
    availableLanguages->SetValue(selectedLanguageIndex);
    CallAfter(kCaptionDelayAfterChooser, &MainMenu::OnChangeLocalizationLanguage);
}

void MainMenu::OnChangeLocalizationLanguage() {
    ShapeLanguageCaption();
    Click();
}

void MainMenu::OnPressPlay() {
    Click();
    ShowLoadingScreen(true);
    ReportEvent("OnPlay", "Play");
    // If the last press never reached the game, its advert may have been to blame: this one goes without.
    const bool lastPressFailed = Setting::gameClosed.IsOn();
    // Stored before the advert or the scene load, so that the next press can tell if this one got
    // through. A first press stores on and shows the advert; if the flag is still on at the
    // second, that press stores off and loads the game directly. A third would try the advert
    // again.
    Setting::gameClosed.Set(!lastPressFailed);
    if (lastPressFailed) return App().LoadScene(SceneId::game);
    AdsMediationManager::instance->ShowInterstitialOnPlayButton(&MainMenu::OnClosePlayBtnAd);
}

// Static, so the advert's callback needs no menu object when it runs.
void MainMenu::OnClosePlayBtnAd() {
    App().LoadScene(SceneId::game);
}

void MainMenu::OnPressPlayerProfile() {
    Click();
    PlayerProfileManager::instance->OnPressPlayerProfileOnOff(true);
    ReportEvent("OPlayerProfile", "PlayerProfile");
}

void MainMenu::OnPressSettings() {
    ShowVersion();
    SettingPanel->SetActive(true);
    CallAfter(kCaptionDelayInSettings, &MainMenu::OnChangeLocalizationLanguage);
    RequestInterstitial();
}

void MainMenu::OnCloseSetting() {
    SettingPanel->SetActive(false);
    Click();
}

void MainMenu::OnPrivacyPress() {
    OpenWebPage(privacyUrl);
    Click();
}

void MainMenu::OnChangeSound() {
    ToggleSound();
    Click();
}

void MainMenu::OnChangeMusic() {
    ToggleMusic();
    Click();
}

void MainMenu::OnUpdateSensitivity() {
    Setting::sensitivity.Set(senSitivitySlider->Value());
}

void MainMenu::OnPressRV() {
    ShopManager::instance->OnPressRv();
    ReportEvent("MainScrn_RV", "MainScrn_Rv");
}

void MainMenu::TestCashButton() {
    Click();
    PlayerDataManager::instance->UpdateCash(kTestCash);
    UpdateMainMenuCash();
}

}  // namespace ember
