#pragma once

#include <array>
#include <string>

#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace ember {

class Dropdown;
class Image;
class Label;
class SceneObject;
class Slider;

/// The widgets of a settings panel, and what the menu's panel and the game's do alike.
class SettingsControls {
public:
    Ref<Slider> senSitivitySlider;
    Ref<SceneObject> languageLoadingTxt;
    Ref<Dropdown> availableLanguages;
    Ref<Label> versionText;
    std::array<Sprite, 2> soundBtnSprites;  ///< Off, on.
    Ref<Image> soundBtn;
    std::array<Sprite, 2> musicBtnSprites;  ///< Off, on.
    Ref<Image> musicBtn;
    std::string privacyUrl;

    /// The drop-down's choice has changed.
    void OnChangeLanguage(int index);

protected:
    /// Reads the stored sound and music switches and shows them.
    void LoadSwitches();
    void ToggleSound();
    void ToggleMusic();
    void ShowVersion();
    void ShowLanguagesLoading(bool loading);
    /// Fills the drop-down from the language table, and applies the stored language to every label.
    void FillLanguages();
    /// Shows the chosen language's name on the drop-down, shaped if it needs to be.
    void ShapeLanguageCaption();

    int soundCounter = 1;
    int musicCounter = 1;
    int selectedLanguageIndex = 0;

private:
    void ShowSwitches();
};

}  // namespace ember
