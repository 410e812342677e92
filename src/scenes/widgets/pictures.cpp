/*
 * Turns sprites and icon names into image widgets and combines these into bars, star ratings,
 * counters and dots. Where a widget has a frame, the function returns the inner part that the game
 * updates, such as the fill or the figure; the attention dot returns its holder instead.
 */
#include "scenes/widgets/pictures.h"

#include "engine/graphics/texture.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/labels.h"
#include "scenes/widgets/motion.h"

namespace ember {
namespace {

constexpr float kBarInset = 2;
constexpr float kCounterIconSize = 26;
constexpr float kDotSize = 16;

}  // namespace

Sprite Icon(const std::string& name) {
    return LoadTexture("ui/" + name + ".png");
}

Image& AddIcon(SceneObject& parent, const std::string& name, const Placement& place, Color tint) {
    return AddWidget(parent, "Icon", place).Add<Image>(Icon(name), tint);
}

Image& AddPicture(SceneObject& parent, std::string name, Sprite sprite, const Placement& place) {
    // A blank texture of one pixel stands in for a missing sprite, so the image has a texture from
    // the start. AddBackdrop relies on this too.
    if (!sprite) sprite = std::make_shared<Texture>(1, 1);
    return AddWidget(parent, std::move(name), place).Add<Image>(std::move(sprite));
}

Image& AddBackdrop(SceneObject& parent, Sprite sprite) {
    Image& image = AddPicture(parent, "Backdrop", std::move(sprite), Place::Backdrop());
    image.fit = SpriteFit::cover;
    return image;
}

Image& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, Color color) {
    SceneObject& track = AsShape(AddWidget(parent, std::move(name), place), Palette::crust, Image::kRound);
    Image& fill = AsShape(AddWidget(track, "Fill", Place::Fill(kBarInset)), color, Image::kRound).Get<Image>();
    fill.sheen = 0.35f;
    return fill;
}

Image& AddStars(SceneObject& parent, std::string name, const Placement& place) {
    // The empty stars are the frame and the full ones lie exactly over them. A fill amount of 0.7
    // uncovers 3.5 of the five.
    SceneObject& empty = AddPicture(parent, std::move(name), Icon("stars_empty"), place).Object();
    return AddPicture(empty, "Fill", Icon("stars"), Place::Fill());
}

Label& AddCounter(SceneObject& parent, std::string name, const std::string& icon, const Placement& place) {
    SceneObject& pill = AsPill(AddRow(parent, std::move(name), place, {.spacing = 3, .padding = {4, 3}}));
    AddIcon(pill, icon, Place::Square(kCounterIconSize));
    Label& figure = AddValue(pill, "Figure", Place::Wide(), TextLook::number.Colored(Palette::white));
    // Widens the right end of the pill, where no icon keeps the figure off the rounded edge.
    AddWidget(pill, "Margin", Place::Square(4));
    return figure;
}

SceneObject& AddAttentionDot(SceneObject& parent) {
    const Placement corner = Place::At(Anchor::topRight, {2, -2}, Vec2(kDotSize)).Floating();
    SceneObject& holder = AddWidget(parent, "Dot", corner);
    SceneObject& dot = AsShape(AddWidget(holder, "Disc"), Palette::chilli, Image::kRound);
    dot.Get<Image>().border = {Palette::white, 2};
    // The pulse rewrites the scale of the disc every frame, up to 1.15, and leaves the returned
    // holder's scale alone.
    dot.Add<Pulse>(0.15f);
    return holder;
}

}  // namespace ember
