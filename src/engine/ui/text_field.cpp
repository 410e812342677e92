/*
 * Edits the text through one path that reports changes, and on each refresh shows it in the label
 * while the placeholder's opacity gives way.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/application.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace ember {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(typed);
    // Characters below the space, such as line breaks and tabs, are dropped.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    Edit(FirstCharacters(text_ + EncodeUtf8(characters), maxCharacters));
}

void TextField::EraseLast() {
    Edit(WithoutLastCharacters(text_, 1));
}

void TextField::Edit(std::string text) {
    // An edit that leaves the text as it was does not call onChange.
    if (text == text_) return;
    text_ = std::move(text);
    if (onChange) onChange();
}

void TextField::OnPress(Vec2) {
    App().Ui().typingIn = this;
}

void TextField::Refresh() {
    const bool typing = App().Ui().typingIn == this;
    // On for the first half second, off for the next.
    const bool showsCaret = typing && std::fmod(App().Time().RealTime(), kBlinkSeconds) < kBlinkSeconds / 2;
    label->SetText(showsCaret ? text_ + "|" : text_);
    placeholder->GetWidget().opacity = text_.empty() && !typing ? 1 : 0;
}

}  // namespace ember
