#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"
#include "game/interface/settings_controls.h"

namespace ember {

class Button;

/// The menu scene: the player's standing, the first-run language chooser, the settings and the play button.
class MainMenu final : public Component, public SettingsControls {
public:
    static inline Ref<MainMenu> instance;

    Ref<Label> cashText, nameMainPanel, responsibilitPointsText, levelTextInStar, ratingText;
    Ref<Image> levelUpdatingSlider, ratingBar;
    SoundClip uiButtonSound;
    Ref<SceneObject> selectLanguagePanel;
    Ref<Button> continueButton;  ///< The chooser's; it waits for a language to be picked.
    Ref<SceneObject> noInternetPanel;
    Ref<SceneObject> languagesContainer;  ///< A grid of two buttons a row.
    Template languageBtnPrefab;           ///< A button whose children are a localized label and a selection mark.
    Ref<SceneObject> SettingPanel;

    void OnPressPlay();
    void OnPressPlayerProfile();
    void OnPressSettings();
    void OnCloseSetting();
    void OnPrivacyPress();
    void OnChangeSound();
    void OnChangeMusic();
    void OnUpdateSensitivity();
    void OnPressRV();
    void TestCashButton();
    void OnPressContinueLanguageSelectPanel();
    void OnCloseNoInternetPanel() { noInternetPanel->SetActive(false); }
    void UpdateName();
    void UpdateMainMenuCash();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnDestroy() override;

    void Click() const;
    void FetchLanguages();
    void SetLocalizationDropdown();
    void OnLanguageFetchingFailed();
    void OpenLanguageChooser();
    void OnPickLanguage(int index);
    void OnChangeLocalizationLanguage();
    static void OnClosePlayBtnAd();
};

}  // namespace ember
