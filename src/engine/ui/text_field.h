#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"

namespace ember {

class Label;

/// One line of typed text. A tap starts the typing; enter, escape or a touch elsewhere ends it.
class TextField final : public Control {
public:
    /// Called after every edit by the player.
    std::function<void()> onChange;
    /// Shows the text; the placeholder is shown instead while the field is empty and idle.
    Ref<Label> label;
    Ref<Label> placeholder;
    std::size_t maxCharacters = 20;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Type(std::string_view typed);
    void EraseLast();

private:
    void OnPress(Vec2 position) override;
    void Refresh() override;
    void Edit(std::string text);

    std::string text_;
};

}  // namespace ember
