/*
 * Makes buttons in layers. AsTouchArea adds the Button component, AsButton paints a face and then
 * calls it, and AddButton and AddIconButton build a widget with its contents before handing it to
 * AsButton. ColorsOf supplies the face, lip and ink for a look, so the parts of a button match. An
 * icon's own pixels decide whether it is tinted and, on a round button, how large it is drawn.
 */
#include "scenes/widgets/buttons.h"

#include "engine/graphics/texture.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/labels.h"
#include "scenes/widgets/pictures.h"

namespace ember {
namespace {

constexpr float kRadius = 15;
constexpr float kLipWidth = 3.5f;
/// The share of a round button's width that its icon takes.
constexpr float kSymbolShare = 0.52f;
constexpr float kPaintingShare = 0.72f;
// Text of the default size 18 gets an icon 23.4 units square.
constexpr float kIconPerTextSize = 1.3f;

struct Colors {
    Color face;
    Color lip;
    Color ink;
};

Colors ColorsOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::primary: return {Palette::ember, Palette::emberDark, Palette::white};
        case ButtonLook::reward: return {Palette::teal, Palette::tealDark, Palette::white};
        case ButtonLook::danger: return {Palette::chilli, Palette::chilliDark, Palette::white};
        // AsButton draws no lip for this look, but AddButton still uses the lip color as the edge
        // of the text.
        case ButtonLook::overlay: return {Palette::smoke, Color(0), Palette::white};
        // Leaves the switch for the return below, which gives the function a result on every path.
        case ButtonLook::secondary: break;
    }
    return {Palette::cream, Palette::crust, Palette::charcoal};
}

/// A symbol is an icon drawn in white alone, to be tinted with the button's ink. The others are paintings.
bool IsSymbol(const std::string& icon) {
    const std::span<const std::uint8_t> pixels = Icon(icon)->Pixels();
    for (std::size_t at = 0; at < pixels.size(); at += Texture::kChannels) {
        // The AND is 0xFF only when all three channels are: 255, 255, 254 gives 254, so the icon
        // is a painting. Alpha is not looked at, so a transparent pixel with a black color counts
        // against a symbol too.
        if ((pixels[at] & pixels[at + 1] & pixels[at + 2]) != 0xFF) return false;
    }
    return true;
}

Image& AddButtonIcon(SceneObject& button, const std::string& icon, const Placement& place, ButtonLook look) {
    // Tinting with white leaves a painting's own colors unchanged.
    return AddIcon(button, icon, place, IsSymbol(icon) ? ColorsOf(look).ink : Palette::white);
}

}  // namespace

Button& AddButton(SceneObject& parent, const std::string& english, Button::Listener onClick,
                  const ButtonOptions& options) {
    SceneObject& row = AddRow(parent, english, options.place, {.spacing = 8, .padding = {18, 3}});
    if (!options.icon.empty()) {
        AddButtonIcon(row, options.icon, Place::Square(options.textSize * kIconPerTextSize), options.look);
    }
    const Colors colors = ColorsOf(options.look);
    TextStyle style = TextLook::light.Sized(options.textSize).Colored(colors.ink);
    style.edgeColor = colors.lip;
    // Secondary buttons have dark ink on a pale face, and go without the drop shadow that the
    // white text gets.
    style.shadowDrop = options.look == ButtonLook::secondary ? 0 : 1.2f;
    AddText(row, english, Place::Tall(), style);
    return AsButton(row, std::move(onClick), options.look);
}

Button& AddIconButton(SceneObject& parent, const std::string& icon, Button::Listener onClick, ButtonLook look,
                      const Placement& place) {
    SceneObject& object = AddWidget(parent, icon, place);
    const float share = IsSymbol(icon) ? kSymbolShare : kPaintingShare;
    // Centers the icon by anchors alone, so it scales with the button. A share of 0.52 spans 0.24
    // to 0.76 of the width, and 0.72 spans 0.14 to 0.86.
    AddButtonIcon(object, icon, {.anchorMin = Vec2(0.5f - share / 2), .anchorMax = Vec2(0.5f + share / 2)}, look);
    Button& button = AsButton(object, std::move(onClick), look);
    // Has to follow AsButton, which creates this Image and gives it the ordinary corner radius.
    // The icon's image is on the child, so it is not affected.
    object.Get<Image>().cornerRadius = Image::kRound;
    return button;
}

Button& AsButton(SceneObject& widget, Button::Listener onClick, ButtonLook look) {
    const Colors colors = ColorsOf(look);
    Image& face = AsShape(widget, colors.face, kRadius).Get<Image>();
    // An overlay gets a thin translucent border in place of lip and sheen, while secondary gets
    // all three.
    if (look == ButtonLook::overlay) {
        face.border = {WithAlpha(Palette::cream, 0.5f), 1.5f};
    } else {
        face.lip = {colors.lip, kLipWidth};
        face.sheen = look == ButtonLook::secondary ? 1 : 0.18f;
        if (look == ButtonLook::secondary) face.border = {colors.lip, 1.5f};
    }
    return AsTouchArea(widget, std::move(onClick));
}

Button& AsTouchArea(SceneObject& widget, Button::Listener onClick) {
    Button& button = widget.Add<Button>();
    // An empty listener is skipped, so a button can be made first and given its listener later.
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

Button& AsTab(SceneObject& widget) {
    Image& face = widget.Add<Image>(Icon("tab"));
    face.fit = SpriteFit::nineSlice;
    face.cornerRadius = kRadius;
    return AsTouchArea(widget);
}

// Returns the button it was given, so it can wrap the call that creates one. The visible words
// stay the same.
Button& Named(std::string name, Button& button) {
    button.Object().name = std::move(name);
    return button;
}

}  // namespace ember
