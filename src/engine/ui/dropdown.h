#pragma once

#include <string>

#include "engine/ui/button.h"

namespace ember {

class Label;

/// A button that shows one of several options and opens a list of them all.
class Dropdown final : public Button {
public:
    Dropdown();

    /// Called whenever the selected index changes, by a finger or by SetValue.
    std::function<void(int)> onChange;
    /// Shows the selected option.
    Ref<Label> caption;
    /// A hidden canvas, shown while the list is open; and the widget on it that is moved next to the button.
    Ref<SceneObject> popup;
    Ref<Widget> sheet;
    /// Adds the button of one option to the list.
    std::function<Button&(const std::string& option, bool selected)> makeOption;

    const std::vector<std::string>& Options() const { return options_; }
    /// Selects the first option, without calling onChange.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Clamps to the options.
    void SetValue(int index);

    void Close();
    void OnDisable() override;

private:
    void Open();
    void PlaceSheet();

    std::vector<std::string> options_;
    std::vector<Ref<SceneObject>> optionObjects_;
    int value_ = 0;
};

}  // namespace ember
