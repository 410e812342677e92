/*
 * Builds the profile window and hands the manager each widget that it has to update. The manager
 * is created first, because the window's close button and the name field call its methods.
 * Everything visible goes into the window's body, while its root is what the manager holds as the
 * panel. Two small helpers give the figures and the meters a common layout.
 */
#include "scenes/menu/profile_panel.h"

#include "game/core/player_profile_manager.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

/// A tile with an icon and a caption; returns the label for its figure.
Label& AddFigure(SceneObject& row, const std::string& icon, const std::string& caption) {
    // The caption is both the tile's object name and its visible text.
    SceneObject& tile = AsWell(AddColumn(row, caption, Place::Fill(), {.spacing = 0, .padding = {4, 6}}));
    SceneObject& line = AddRow(tile, "Line", Place::Wide(34), {.spacing = 5});
    AddIcon(line, icon, Place::Square(28));
    // The figure is as wide as its text, up to 62. It is made with AddValue because a number needs
    // no translation, unlike the caption below it.
    Label& figure = AddValue(line, "Figure", Place::Fit().AtMost(62), TextLook::number.Sized(22));
    AddText(tile, caption, Place::Fill(), TextLook::small);
    return figure;
}

SceneObject& AddMeterRow(SceneObject& body, const std::string& caption) {
    SceneObject& row = AddRow(body, caption, Place::Wide(30), {.align = Anchor::left});
    // The fixed caption size of 130 makes the meters of both rows start at the same place,
    // whatever the length of the caption.
    AddText(row, caption, Place::Tall(130), TextLook::body.Aligned(TextAlign::left).OnOneLine());
    return row;
}

}  // namespace

void BuildProfilePanel(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "PlayerProfileManager", CanvasOrder::profile);
    auto& profile = canvas.Add<PlayerProfileManager>();
    profile.uiButtonSound = LoadClip("click");
    const Modal panel = AddModal(canvas, "ProfilePanel",
                                 {.title = "Profile",
                                  .icon = "chef_hat",
                                  .size = {470, kFit},
                                  .onClose = Calls(profile, &PlayerProfileManager::OnPressBackPP)});
    profile.playerProfilePanel = panel.root;

    SceneObject& identity = AddRow(panel.body, "Identity", Place::Wide(64), {.spacing = 12});
    AddIcon(identity, "profile", Place::Square(64));
    profile.displayName = AddTextField(identity, "NameEntry");
    profile.displayName->onChange = Calls(profile, &PlayerProfileManager::CreateName);
    // The placeholder belongs to the field, so this has to follow its creation.
    profile.placeHolderunderDp = profile.displayName->placeholder;

    SceneObject& figures = AddRow(panel.body, "Figures", Place::Wide(82));
    profile.PlayerLevelText = AddFigure(figures, "star", "Level");
    profile.responsibilitPointsText = AddFigure(figures, "trophy", "Points");
    profile.totalOrdersText = AddFigure(figures, "cloche", "Orders served");
    profile.cashText = AddFigure(figures, "coin", "Cash");

    SceneObject& level = AddMeterRow(panel.body, "Next level");
    profile.updatingLevelSlider = AddProgressBar(level, "Progress", Place::Wide(24), Palette::gold);
    // The points text is added to the bar's parent, which makes it a sibling of the bar and not a
    // child.
    profile.updatingLevelText =
        AddValue(*profile.updatingLevelSlider->Object().Parent(), "Points", Place::Fill(), TextLook::number.Sized(15));

    SceneObject& rating = AddMeterRow(panel.body, "Average rating");
    profile.ratingStar = AddStars(rating, "Stars", Place::Sized(150, 30));
    profile.ratingText = AddValue(rating, "Rating");
}

}  // namespace ember
