/*
 * Shows a label's source text through the manager's translation, at the start and again from a
 * registered callback whenever the language changes.
 */
#include "game/localization/localize_text.h"

#include "engine/ui/label.h"
#include "game/localization/arabic_fix.h"
#include "game/localization/localization_manager.h"

namespace ember {

void LocalizeText::UpdateText(std::string_view text) {
    textToDisplay = text;
    isInitialized = true;
    OnUpdateLanguage();
}

void LocalizeText::OnUpdateLanguage() {
    ArabicFix::Show(Object(), LocalizationManager::instance->TranslationOr(textToDisplay));
}

void LocalizeText::OnStart() {
    // A text given through UpdateText before the start takes precedence; the label's own text must
    // not replace it.
    if (!isInitialized) textToDisplay = Object().Get<Label>().Text();
    OnUpdateLanguage();
    callbackCounter = LocalizationManager::instance->RegisterCallback([this] { OnUpdateLanguage(); });
}

void LocalizeText::OnDestroy() {
    if (LocalizationManager::instance) LocalizationManager::instance->UnRegisterCallback(callbackCounter);
}

}  // namespace ember
