/*
 * Builds what lies over the view during play: the crosshair, the name of the thing aimed at, the
 * interact button and the picture of a picked item.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {

void AddTouchControls(SceneObject& parent, UIController& ui) {
    SceneObject& crosshair = AsShape(AddWidget(parent, "Crosshair", Place::Square(7)), Palette::white, Image::kRound);
    // Without the dark rim, the white dot would vanish against a bright background.
    crosshair.Get<Image>().border = {Palette::smoke, 1.5f};

    SceneObject& aimed = AsPill(AddRow(parent, "AimedName", Place::At(Anchor::center, {0, 56}), {.padding = {12, 3}}));
    // Hidden until there is a name to show. The controller holds the label inside, so it has to
    // reach the pill through it.
    aimed.SetActive(false);
    ui.hoverItemNameText = AddChangingText(aimed, Place::Fit(), TextLook::light.Sized(14).OnOneLine());

    Button& interact = AddIconButton(parent, "tap", Calls(ui, &UIController::OnInteractBtnPressed), ButtonLook::primary,
                                     Place::At(Anchor::bottomRight, {-28, -kHudMargin}, {80, 80}));
    interact.shortcut = Key::e;
    ui.PickButton = Named("Interact", interact).Object();
    // The first icon is the one the button starts with.
    ui.interactButtons = {Icon("tap"), Icon("hand")};

    ui.animateShopItems = AddPicture(parent, "PickedItem", nullptr, Place::At(Anchor::center, {90, 0}, {84, 84}));
    ui.animateShopItems->Object().Add<PopIn>();
    ui.animateShopItems->Object().Add<Bob>(Vec2(0, -14));
}

}  // namespace ember
