/*
 * Builds input controls out of scene objects and hands the engine's components the parts they work
 * with, such as knobs, labels and the option sheet. Slider and joystick share one knob builder,
 * while dropdown and text field start from the same bordered row. Each public function returns the
 * component on the outermost object, so its Object() moves or hides the whole control. Option rows
 * are not built here up front: the dropdown receives a factory that makes them in its list.
 */
#include "scenes/widgets/controls.h"

#include "engine/ui/canvas.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/labels.h"
#include "scenes/widgets/pictures.h"

namespace ember {
namespace {

constexpr float kSliderKnobSize = 28;
constexpr float kSliderBarHeight = 14;
constexpr float kFieldIconSize = 18;
constexpr StackStyle kFieldRow{.spacing = 6, .padding = {14, 4}};
constexpr TextStyle kFieldText = TextLook::body.Sized(17).Aligned(TextAlign::left).OnOneLine();

constexpr float kJoystickTouchSize = 156;
constexpr float kJoystickBaseSize = 112;
constexpr float kJoystickKnobSize = 50;
constexpr float kJoystickMarkSize = 14;

SceneObject& AddKnob(SceneObject& parent, float size) {
    SceneObject& knob = AsShape(AddWidget(parent, "Knob", Place::Square(size)), Palette::cream, Image::kRound);
    Image& image = knob.Get<Image>();
    image.sheen = 1;
    image.shadow = {.color = Palette::shadow, .blur = 3, .drop = 1.5f};
    return knob;
}

// The name of the row is the option's text. The well and the check mark are fixed when the row is
// built, so a change of selection needs new rows. No listener is set here; that is left to the
// caller of makeOption.
Button& AddOption(SceneObject& list, const std::string& option, bool selected) {
    SceneObject& row = AddRow(list, option, Place::Wide(kTouchSize), {.padding = {8, 4}});
    if (selected) AsWell(row);
    AddValue(row, "Text", Place::Fill(), kFieldText).SetText(option);
    if (selected) AddIcon(row, "check", Place::Square(kFieldIconSize), Palette::ember);
    return AsTouchArea(row);
}

void AddOptionList(Dropdown& dropdown) {
    SceneObject& popup = AddWidget(dropdown.Object(), "Popup");
    popup.Add<Canvas>(CanvasOrder::popup);
    popup.SetActive(false);
    // Added before the sheet, so that it lies beneath it: a tap on an option reaches the option,
    // and a tap elsewhere closes the list. Escape runs the same listener, whose reference to the
    // dropdown holds because this object sits below the dropdown's own.
    SceneObject& outside = AddWidget(popup, "Outside", Place::Backdrop());
    outside.Add<TouchBlocker>();
    AsTouchArea(outside, [&dropdown] { dropdown.Close(); }).shortcut = Key::escape;

    SceneObject& sheet = AsCard(AddColumn(popup, "Sheet", Place::Fit(), {.padding = {0, 4}}));
    sheet.Get<Image>().border = {Palette::crust, 1.5f};
    SceneObject& list = AddScrollColumn(sheet, "Options", Place::Fill(), 0);
    dropdown.popup = popup;
    dropdown.sheet = sheet.Get<Widget>();
    // std::ref binds the list itself; without it std::bind_front would try to store a copy of the
    // scene object. The factory is good for as long as the list exists.
    dropdown.makeOption = std::bind_front(AddOption, std::ref(list));
}

SceneObject& AddField(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& field = AsShape(AddRow(parent, std::move(name), place, kFieldRow), Palette::white, 14);
    field.Get<Image>().border = {Palette::crust, 1.5f};
    return field;
}

}  // namespace

Slider& AddSlider(SceneObject& parent, std::string name, float min, float max, const Placement& place) {
    Slider& slider = AddWidget(parent, std::move(name), place).Add<Slider>(min, max);
    Placement track = Place::Wide(kSliderBarHeight);
    // Takes the knob's width off the track, 14 dp at either end, so that a knob centred on an end
    // of the track still lies within the slider.
    track.size.x = -kSliderKnobSize;
    slider.bar = AddProgressBar(slider.Object(), "Track", track);
    // The parent is the bar's fill, not its track, because AddProgressBar returns the fill image.
    SceneObject& knob = AddKnob(slider.bar->Object(), kSliderKnobSize);
    knob.Get<Image>().border = {Palette::ember, 3};
    slider.knob = knob.Get<Widget>();
    return slider;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& field = AddField(parent, std::move(name), place);
    Dropdown& dropdown = field.Add<Dropdown>();
    dropdown.caption = WithArabicFix(AddValue(field, "Caption", Place::Fill(), kFieldText));
    AddIcon(field, "chevron_down", Place::Square(kFieldIconSize), Palette::ember);
    AddOptionList(dropdown);
    return dropdown;
}

TextField& AddTextField(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& field = AddField(parent, std::move(name), place);
    TextField& entry = field.Add<TextField>();
    const TextStyle style = kFieldText.Aligned(TextAlign::start);
    // The field is a row and would set two labels side by side. Inside this one child both fill
    // the same space, so the entry takes the very place of the placeholder.
    SceneObject& line = AddWidget(field, "Line");
    entry.placeholder = AddValue(line, "Placeholder", Place::Fill(), style.Colored(Palette::ash));
    entry.label = AddValue(line, "Entry", Place::Fill(), style);
    AddIcon(field, "pencil", Place::Square(kFieldIconSize), Palette::ember);
    return entry;
}

LookPad& AddLookPad(SceneObject& parent) {
    return AddWidget(parent, "LookPad", Place::Backdrop()).Add<LookPad>();
}

Joystick& AddJoystick(SceneObject& parent) {
    SceneObject& area = AddWidget(parent, "Joystick", Place::At(Anchor::bottomLeft, {0, 0}, Vec2(kJoystickTouchSize)));
    SceneObject& base = AddWidget(area, "Base", Place::Square(kJoystickBaseSize));
    AsShape(base, WithAlpha(Palette::smoke, 0.35f), Image::kRound).Get<Image>().border = {
        WithAlpha(Palette::cream, 0.7f), 2};
    // Each mark has the same placement at the bottom of its spoke, and the quarter turns of the
    // spokes carry it to the four sides, pointing outwards.
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        SceneObject& spoke = AddWidget(base, "Spoke");
        spoke.SetLocalRotation(FromEuler({0, 0, degrees}));
        AddIcon(spoke, "chevron_down", Place::At(Anchor::bottom, {0, -8}, Vec2(kJoystickMarkSize)),
                WithAlpha(Palette::cream, 0.8f));
    }
    // Sits on the 156 dp area rather than the 112 dp base, so touches just outside the drawn disc
    // count too.
    Joystick& joystick = area.Add<Joystick>();
    joystick.knob = AddKnob(base, kJoystickKnobSize).Get<Widget>();
    AsShape(AddWidget(joystick.knob->Object(), "Dimple", Place::Fill(10)), Palette::sand, Image::kRound);
    return joystick;
}

}  // namespace ember
