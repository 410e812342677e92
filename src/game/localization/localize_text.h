#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ember {

/// Makes the label on its object show an English source text in the selected language, now and after every change.
/// Until it is given another, the source is the text that the label has at the start.
class LocalizeText : public Component {
public:
    void UpdateText(std::string_view text);
    void OnUpdateLanguage();
    const std::string& Source() const { return textToDisplay; }

private:
    void OnStart() override;
    void OnDestroy() override;

    std::string textToDisplay;
    std::int64_t callbackCounter = 0;
    bool isInitialized = false;
};

/// A rich label is a label, so it needs nothing more.
class LocalizeRichText final : public LocalizeText {};

}  // namespace ember
