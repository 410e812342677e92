#include "scenes/panels/standing.h"

#include "scenes/widgets/kit.h"

namespace ember {
namespace {

/// dp. The name entry takes twenty characters, and twenty capitals must fit beside the picture, at no less than
/// kSmallestName. A wider card would reach the counters on the right in a 4:3 window.
constexpr float kNameWidth = 130;
constexpr float kSmallestName = 6.5f;
constexpr float kBesideThePicture = 74;

}  // namespace

Standing AddStanding(SceneObject& parent, Button::Listener onClick) {
    constexpr TextStyle kFigure = TextLook::number.Sized(14);

    SceneObject& card =
        AddWidget(parent, "Profile", Place::At(Anchor::topLeft, {10, 8}, {kBesideThePicture + kNameWidth, 68}));
    AsButton(card, std::move(onClick));
    AddIcon(card, "profile", Place::At(Anchor::left, {5, -3}, {50, 50}));
    SceneObject& badge = AddIcon(card, "star", Place::At(Anchor::bottomLeft, {28, 0}, {34, 34})).Object();
    Label& level = AddValue(badge, "Level", Place::At(Anchor::center, {0, 1}, {20, 20}), kFigure);

    TextStyle nameStyle = TextLook::number.Sized(15).Aligned(TextAlign::left);
    nameStyle.minSize = kSmallestName;
    Label& name = AddValue(card, "Name", Place::At(Anchor::topRight, {-9, 3}, {kNameWidth, 21}), nameStyle);
    Image& progress =
        AddProgressBar(card, "Progress", Place::At(Anchor::topRight, {-9, 25}, {kNameWidth, 17}), Palette::gold);
    Label& points = AddValue(*progress.Object().Parent(), "Points", Place::Fill(0, -2), kFigure);
    Image& stars = AddStars(card, "Stars", Place::At(Anchor::topRight, {-39, 45}, {80, 16}));
    Label& rating = AddValue(card, "Rating", Place::At(Anchor::topRight, {-9, 43}, {26, 20}), kFigure);
    return {name, points, progress, level, rating, stars};
}

}  // namespace ember
