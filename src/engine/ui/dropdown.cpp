/*
 * Opens a popup with one button per option and keeps the chosen index and the caption in step. A
 * click on the dropdown builds the buttons and places the sheet; a click on an option closes the
 * popup and then sets the value. The option buttons exist only while it is open.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace ember {
namespace {

/// In dp, between the open list and the edge of the safe area.
constexpr float kSheetMargin = 10;

}  // namespace

Dropdown::Dropdown() {
    // Being an ordinary listener, this is lost if SetListener or ClearListeners is called on the
    // dropdown.
    AddListener([this] { Open(); });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    value_ = 0;
    caption->SetText(options_.empty() ? "" : options_.front());
}

void Dropdown::SetValue(int index) {
    // Without options this gives 0, the value SetOptions left, so the next line returns before
    // options_ is read.
    index = std::max(std::min(index, static_cast<int>(options_.size()) - 1), 0);
    if (index == value_) return;
    value_ = index;
    caption->SetText(options_[index]);
    if (onChange) onChange(index);
}

void Dropdown::Open() {
    if (options_.empty()) return;
    for (int index = 0; const std::string& option : options_) {
        Button& button = makeOption(option, index == value_);
        button.AddListener([this, index] {
            // This destroys the button being clicked; the closure lives on in the copy that
            // Button::Click loops over.
            Close();
            SetValue(index);
        });
        optionObjects_.emplace_back(button.Object());
        ++index;
    }
    popup->SetActive(true);
    PlaceSheet();
}

void Dropdown::PlaceSheet() {
    popup->Get<Canvas>().LayOut();
    const Rect room = Widget::Of(*popup).Frame();
    const Rect button = GetWidget().Bounds();
    sheet->place =
        Place::At(Anchor::topLeft, {0, 0}, {button.Size().x, kFit}).AtMost(kFit, room.Size().y - 2 * kSheetMargin);
    // With the room ending at 800 and a list 300 high this is 490: a button at 600 opens its list
    // at 490, one at 100 right over itself.
    const float lowestTop = room.max.y - kSheetMargin - sheet->NaturalHeight(button.Size().x);
    sheet->place.offset = Vec2(button.min.x, std::min(button.min.y, lowestTop)) - room.min;
}

void Dropdown::Close() {
    popup->SetActive(false);
    for (const Ref<SceneObject>& option : std::exchange(optionObjects_, {})) {
        option->SetActive(false);
        option->Destroy();
    }
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

}  // namespace ember
