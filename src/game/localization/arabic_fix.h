#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

/// Prepares the text of the label on its object for a language that is written right to left.
class ArabicFix : public Component {
public:
    bool showTashkeel = true;
    bool useHinduNumbers = true;

    /// Shapes the text that the label already has.
    virtual void FixText() {}
    /// Puts a text on the label, shaped if need be.
    virtual void FixText(std::string_view /*text*/) {}

    /// Puts a text on the label of `object`, through its fixer if it has one.
    static void Show(const SceneObject& object, std::string_view text);
};

class FixArabicLegacyText : public ArabicFix {
public:
    bool ignoreSelectedLanguage = false;  ///< Shape whatever the selected language is.

    void FixText() override;
    void FixText(std::string_view text) override;
};

/// A rich label is a label, so it needs nothing more.
class FixArabicRichText final : public FixArabicLegacyText {};

}  // namespace ember
