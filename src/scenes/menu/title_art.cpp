/*
 * Draws the decorative parts of the title screen: a street view framed by an awning and a counter
 * of dishes, and the game's title with its motto. The motto joins translation to typing: when a
 * translated text reaches the label, TypedTranslation passes it on to the typewriter, which starts
 * again from that text.
 */
#include "scenes/menu/title_art.h"

#include <array>

#include "engine/graphics/texture.h"
#include "game/interface/typewriter_ui_v2.h"
#include "game/localization/arabic_fix.h"
#include "game/localization/localize_text.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

/// More than the widest window, in dp.
constexpr float kAwningWidth = 1100;
constexpr float kCounterHeight = 54;
constexpr float kCounterEdgeHeight = 10;
constexpr Color kWood = Rgb(0xC98A4B);
constexpr Color kDarkWood = Rgb(0x8A5429);

struct ShownDish {
    const char* key;
    float size;
};
// Sizes peak at 96 in the middle and fall towards both ends. The squares add up to 522, and six
// gaps of 1 make 528. The count must match the entries: a spare slot would have a null key.
constexpr std::array<ShownDish, 7> kSpread{
    {{"juice", 62}, {"salad", 70}, {"tikka", 84}, {"kebab", 96}, {"chops", 84}, {"bread", 70}, {"coffee", 56}}};

/// Has the typewriter on its object type out whatever the label is given, in whichever language.
class TypedTranslation final : public FixArabicLegacyText {
    void FixText(std::string_view text) override {
        // The base class goes first, because the typewriter copies its text from the label.
        FixArabicLegacyText::FixText(text);
        auto& typewriter = Object().Get<typewriterUI_v2>();
        typewriter.writer = typewriter.text->Text();
        typewriter.StartTypewriter();
    }
};

void AddCounterTop(SceneObject& canvas) {
    Placement alongBottom{
        .anchorMin = Anchor::bottomLeft, .pivot = Anchor::bottom, .size = {0, kCounterHeight}, .bleeds = true};
    SceneObject& counter = AsShape(AddWidget(canvas, "Counter", alongBottom), kWood, 0);
    counter.Get<Image>().sheen = 0.2f;
    counter.Get<Image>().shadow = {.color = Palette::shadow, .blur = 10};
    // The same placement is used again inside the counter, with the height cut from 54 to 10.
    alongBottom.size.y = kCounterEdgeHeight;
    AsShape(AddWidget(counter, "Edge", alongBottom), kDarkWood, 0).Get<Image>().sheen = 0.1f;

    SceneObject& spread = AddRow(counter, "Dishes", Place::At(Anchor::bottom, {0, -2}), {.spacing = 1});
    // The key names both the object and its picture file. Most dishes are taller than the
    // counter's 54, so they stand out above it.
    for (const auto& [key, size] : kSpread) {
        AddPicture(spread, key, LoadTexture(std::string("pictures/dishes/") + key + ".png"), Place::Square(size));
    }
}

void AddMotto(SceneObject& column) {
    SceneObject& ribbon = AsShape(AddWidget(column, "Motto", Place::Sized(290, 28)), Palette::charcoal, Image::kRound);
    Label& motto = AddValue(ribbon, "Text", Place::Fill(10, 0), TextLook::light.Colored(Palette::cream).OnOneLine());
    motto.SetText("Street food, fresh off the coals");
    // AddValue makes a label without translation, so it is added by hand. FixText looks for the
    // typewriter on this object and reads its label, so both must be in place before it runs.
    motto.Object().Add<TypedTranslation>();
    motto.Object().Add<LocalizeText>();
    auto& typewriter = motto.Object().Add<typewriterUI_v2>();
    typewriter.text = motto;
    // The 32 characters of the English motto come to about 0.96 in all.
    typewriter.timeBtwChars = 0.03f;
}

}  // namespace

void AddStallView(SceneObject& canvas) {
    AddBackdrop(canvas, LoadTexture("pictures/loading_1.png"));
    AddAwning(AddWidget(canvas, "Roof", Place::At(Anchor::top, {0, -4}, {kAwningWidth, 0})), kAwningWidth);
    AddCounterTop(canvas);
}

void AddGameTitle(SceneObject& column) {
    SceneObject& emblem = AddWidget(column, "Emblem", Place::Sized(400, 146));
    AddIcon(emblem, "logo", Place::At(Anchor::top, {0, 0}, {92, 92}));
    // A local copy, so the outline set below does not change the shared banner style.
    TextStyle lettering = TextLook::banner.Sized(82);
    lettering.outline = 6;
    // The boxes of the logo and the name, 92 and 120 high, overlap within the emblem's 146.
    AddValue(emblem, "GameName", Place::At(Anchor::bottom, {0, 22}, {400, 120}), lettering).SetText("Emberside");
    AddMotto(column);
}

}  // namespace ember
