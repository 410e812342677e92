/*
 * Puts text on labels, shaping it where the selected language or the component's own setting asks
 * for it.
 */
#include "game/localization/arabic_fix.h"

#include "engine/text/arabic.h"
#include "engine/ui/label.h"
#include "game/localization/localization_manager.h"

namespace ember {

void ArabicFix::Show(const SceneObject& object, std::string_view text) {
    if (auto* fixer = object.TryGet<ArabicFix>()) return fixer->FixText(text);
    object.Get<Label>().SetText(text);
}

void FixArabicLegacyText::FixText() {
    // The copy stays valid while the call replaces the label's text.
    FixText(std::string(Object().Get<Label>().Text()));
}

void FixArabicLegacyText::FixText(std::string_view text) {
    Label& label = Object().Get<Label>();
    // Unshaped text must be set here too, since Show leaves that to the fixer.
    if (!ignoreSelectedLanguage && !LocalizationManager::instance->IsArabicStyleLanguage()) return label.SetText(text);
    label.SetText(ShapeArabic(text, showTashkeel, useHinduNumbers));
}

}  // namespace ember
