/*
 * Holds the pieces that several panels share, built from the widget kit. Each function adds its
 * widgets under the given parent and returns the part that callers go on to change, such as the
 * label of a price or the root of a question.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {

// `name` is what the object is found by, while `english` is the caption.
Button& AddMainButton(SceneObject& parent, std::string name, const std::string& english, const std::string& icon,
                      Button::Listener onClick) {
    Button& button = AddButton(parent, english, std::move(onClick), {.icon = icon});
    button.shortcut = Key::enter;
    return Named(std::move(name), button);
}

// Starts with no words and returns the LocalizeText on the label's object, not the label.
LocalizeText& AddChangingText(SceneObject& parent, const Placement& place, const TextStyle& style) {
    return AddText(parent, "", place, style).Object().Get<LocalizeText>();
}

Label& AddPrice(SceneObject& parent, const Placement& place, float textSize) {
    SceneObject& row = AddRow(parent, "Price", place, {.spacing = 4});
    // The coin grows with the figure: text of size 24 gets a coin of 30.
    AddIcon(row, "coin", Place::Square(textSize * 1.25f));
    return AddValue(row, "Amount", Place::Fit(), TextLook::number.Sized(textSize));
}

Image& AddShowpiece(SceneObject& parent, Sprite sprite) {
    SceneObject& stage = AddWidget(parent, "Showpiece", Place::Wide(124));
    // Added before the picture, so that it lies behind. At 150 the rays reach out around the
    // picture of 112.
    AddIcon(stage, "sunburst", Place::Square(150), Palette::gold).Object().Add<Spin>(20.f);
    return AddPicture(stage, "Picture", std::move(sprite), Place::Square(112));
}

// Returns only the root. What an answer does is left wholly to the two listeners, with escape for
// no and enter for yes.
SceneObject& AddQuestion(SceneObject& parent, const Question& question) {
    const Modal panel =
        AddModal(parent, question.name, {.title = question.title, .icon = question.icon, .size = {380, kFit}});
    AddText(panel.body, question.text, Place::Wide(64), TextLook::body.Sized(18));
    SceneObject& answers = AddRow(panel.body, "Answers", Place::Wide(), {.spacing = 12});
    AddButton(answers, "Cancel", question.onNo, {.look = ButtonLook::secondary}).shortcut = Key::escape;
    AddMainButton(answers, "Confirm", question.yes, "check", question.onYes);
    return panel.root;
}

}  // namespace ember
