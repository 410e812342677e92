#include "scenes/panels/standing.h"

#include "scenes/widgets/kit.h"

namespace ember {

Standing AddStanding(SceneObject& parent, Button::Listener onClick) {
    constexpr TextStyle kFigure = TextLook::number.Sized(14);

    SceneObject& card = AddWidget(parent, "Profile", Place::At(Anchor::topLeft, {10, 8}, {184, 68}));
    AsButton(card, std::move(onClick));
    AddIcon(card, "profile", Place::At(Anchor::left, {5, -3}, {50, 50}));
    SceneObject& badge = AddIcon(card, "star", Place::At(Anchor::bottomLeft, {28, 0}, {34, 34})).Object();
    Label& level = AddValue(badge, "Level", Place::At(Anchor::center, {0, 1}, {20, 20}), kFigure);

    Label& name = AddValue(card, "Name", Place::At(Anchor::topRight, {-9, 3}, {110, 21}),
                           TextLook::number.Sized(15).Aligned(TextAlign::left));
    Image& progress = AddProgressBar(card, "Progress", Place::At(Anchor::topRight, {-9, 25}, {110, 17}), Palette::gold);
    Label& points = AddValue(*progress.Object().Parent(), "Points", Place::Fill(0, -2), kFigure);
    Image& stars = AddStars(card, "Stars", Place::At(Anchor::topRight, {-39, 45}, {80, 16}));
    Label& rating = AddValue(card, "Rating", Place::At(Anchor::topRight, {-9, 43}, {26, 20}), kFigure);
    return {name, points, progress, level, rating, stars};
}

}  // namespace ember
