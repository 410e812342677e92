/*
 * Builds the settings modal for any owner that supplies its own handlers and a SettingsControls to
 * fill. AddSettingsPanel adds the rows from top to bottom, and stores in `controls` the widgets
 * that have to be updated or read later. The language dropdown bypasses the actions and calls
 * `controls` directly, so `controls` must outlive the panel.
 */
#include "scenes/panels/settings_panel.h"

#include "game/interface/settings_controls.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr float kMostSensitivity = 15;
constexpr float kCaptionWidth = 118;

/// Returns the image that shows whether it is on.
Image& AddSwitch(SceneObject& row, std::string name, const std::string& icon, const Button::Listener& onClick) {
    SceneObject& button = AddIconButton(row, icon, onClick, ButtonLook::reward).Object();
    // The icon's name, such as "sound_on", would be misleading once the switch is off.
    button.name = std::move(name);
    return button.Child(0).Get<Image>();
}

SceneObject& AddSettingRow(SceneObject& body, const std::string& icon, const std::string& caption) {
    SceneObject& row = AddRow(body, caption, Place::Wide(kTouchSize));
    AddIcon(row, icon, Place::Square(24), Palette::ember);
    AddText(row, caption, Place::Tall(kCaptionWidth), TextLook::body.Aligned(TextAlign::left));
    return row;
}

}  // namespace

Modal AddSettingsPanel(SceneObject& parent, SettingsControls& controls, const SettingsActions& actions) {
    const Modal panel =
        AddModal(parent, "SettingsPanel",
                 {.title = "Settings", .icon = "settings", .size = {430, kFit}, .onClose = actions.onClose});

    SceneObject& switches = AddRow(panel.body, "Switches", Place::Wide(), {.spacing = 12});
    controls.soundBtn = AddSwitch(switches, "Sound", "sound_on", actions.onSound);
    // Off is at index 0 and on at index 1, the same order as for the music below.
    controls.soundBtnSprites = {Icon("sound_off"), Icon("sound_on")};
    controls.musicBtn = AddSwitch(switches, "Music", "music_on", actions.onMusic);
    controls.musicBtnSprites = {Icon("music_off"), Icon("music_on")};
    AddButton(switches, "Privacy policy", actions.onPrivacy,
              {.look = ButtonLook::secondary, .icon = "shield", .place = Place::Wide(kTouchSize), .textSize = 16});

    Slider& slider = AddSlider(AddSettingRow(panel.body, "eye", "Look speed"), "Sensitivity", 0, kMostSensitivity);
    // The slider passes its value but the listener takes none, so the handler has to read it from
    // senSitivitySlider. The listener is copied because `actions` may be a local of the caller,
    // gone before the slider moves. It must not be empty, as nothing checks it here.
    slider.onChange = [changed = actions.onSensitivity](float) { changed(); };
    controls.senSitivitySlider = slider;

    SceneObject& language = AddSettingRow(panel.body, "globe", "Language");
    controls.languageLoadingTxt = AddText(language, "Loading...", Place::Fill(), TextLook::small).Object();
    controls.availableLanguages = AddDropdown(language, "Languages");
    controls.availableLanguages->onChange = [&controls](int index) { controls.OnChangeLanguage(index); };

    controls.versionText = AddValue(panel.body, "Version", Place::Wide(), TextLook::small);
    return panel;
}

}  // namespace ember
