/*
 * Makes the labels of the widgets, with AddValue as the plain one that AddText builds on. Text
 * that may be Arabic gets a fixer component, and translated text a localizing component as well,
 * all on the label's own object.
 */
#include "scenes/widgets/labels.h"

#include "game/localization/arabic_fix.h"
#include "game/localization/localize_text.h"
#include "scenes/widgets/containers.h"

namespace ember {
namespace {

/// Prices and counts are never translated, so digits inside sentences stay Western to match them.
template <class Fixer>
void AddFixer(SceneObject& object) {
    object.Add<Fixer>().useHinduNumbers = false;
}

}  // namespace

Label& AddText(SceneObject& parent, const std::string& english, const Placement& place, const TextStyle& style) {
    Label& label = WithArabicFix(AddValue(parent, "Text", place, style));
    label.SetText(english);
    // The label already holds its English words when this component arrives, so it has something
    // to translate from the start. AddRichText keeps the same order.
    label.Object().Add<LocalizeText>();
    return label;
}

RichLabel& AddRichText(SceneObject& parent, const std::string& english, const Placement& place,
                       const TextStyle& style) {
    RichLabel& label = AddWidget(parent, "Text", place).Add<RichLabel>(english, style);
    AddFixer<FixArabicRichText>(label.Object());
    label.Object().Add<LocalizeRichText>();
    return label;
}

Label& AddValue(SceneObject& parent, std::string name, const Placement& place, const TextStyle& style) {
    return AddWidget(parent, std::move(name), place).Add<Label>("", style);
}

Label& WithArabicFix(Label& label) {
    AddFixer<FixArabicLegacyText>(label.Object());
    return label;
}

}  // namespace ember
