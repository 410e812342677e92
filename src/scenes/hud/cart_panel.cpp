/*
 * Builds the cart panel and the panel for a purchase that the player can't afford. All widgets are
 * made once and handed to the UIController, which gets the rows, labels and panel roots whose
 * content changes during play. Clicks go the other way, through listeners bound to the
 * controller's methods. The controller must therefore outlast both panels.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr int kRows = 6;

CartRow AddCartRow(SceneObject& list) {
    SceneObject& row = AsWell(AddRow(list, "Row", Place::Wide(54), {.padding = {8, 0}}));
    // The initialisers run from top to bottom and each adds its widget to the row, so their order
    // is also the order of the cells, from the picture to the line total. The name takes the width
    // that the fixed cells leave.
    return {
        .object = row,
        .icon = AddPicture(row, "Picture", nullptr, Place::Square(46)),
        .name = AddChangingText(row, Place::Fill(), TextLook::body.Aligned(TextAlign::left)),
        .unitPrice = AddPrice(row, Place::Tall(46), 14),
        .count = AddValue(AsShape(AddWidget(row, "Count", Place::Sized(40, 32)), Palette::white, 10), "Figure",
                          Place::Fill(2)),
        .minus = Named("Minus", AddIconButton(row, "minus", {}, ButtonLook::danger)),
        .lineTotal = AddValue(row, "LineTotal", Place::Tall(48), TextLook::number.Aligned(TextAlign::right)),
    };
}

void AddCart(SceneObject& parent, UIController& ui) {
    const Modal cart = AddModal(parent, "CartPanel",
                                {.title = "Your cart",
                                 .icon = "basket",
                                 .size = {470, kFit},
                                 .onClose = Calls(ui, &UIController::OnPressCancelCartPanel)});
    ui.cartPanel = cart.root;
    ui.cartNoItemText =
        AddText(cart.body, "Your cart is empty. Tap goods on the shelves to add them.", Place::Wide(70)).Object();
    SceneObject& rows = AddScrollColumn(cart.body, "Rows", Place::Fill());
    // Entry 0 of cartItems is the row added first, and so on to entry 5. No row is added here for
    // goods beyond the sixth kind.
    for (int row = 0; row < kRows; ++row) ui.cartItems.push_back(AddCartRow(rows));

    SceneObject& foot = AddRow(cart.body, "Foot", Place::Wide(), {.padding = {7, 0}});
    AddText(foot, "Total", Place::Fit(), TextLook::heading);
    ui.cartTotalPriceTxt = AddPrice(foot, Place::Fit(), 24);
    AddSpacer(foot);
    // Gets an empty listener here. The controller receives the button itself, and the tutorial's
    // paying hint points at the same object.
    ui.cartPanelBtn = AddMainButton(foot, "Pay", "Pay", "cart", {});
}

void AddNoCash(SceneObject& parent, UIController& ui) {
    const Modal panel = AddModal(parent, "NoCashPanel",
                                 {.title = "Not enough cash",
                                  .icon = "coin",
                                  .size = {360, kFit},
                                  .onClose = Calls(ui, &UIController::DisableCartNoCashText)});
    ui.cartNoCashPanel = panel.root;
    ui.cartRVCloseBtn = panel.close->Object();
    AddText(panel.body, "Put something back, or watch a video to earn cash.", Place::Wide(50));
    // The figure is made from the constant, so the promise changes with it: a reward of 50 reads
    // "+50".
    AddPrice(AsWell(AddWidget(panel.body, "Reward", Place::Sized(130, 48))), Place::Fit(), 24)
        .SetText("+" + std::to_string(UIController::kVideoReward));
    ui.rewardResponseText = AddChangingText(panel.body, Place::Wide(), TextLook::body.Colored(Palette::tealDark));

    // A row is turned into a button here, since it has to hold an icon beside a caption that is
    // kept for later changes.
    SceneObject& watch = AddRow(panel.body, "WatchAd", Place::Sized(kFit, kTouchSize), {.padding = {18, 3}});
    AsButton(watch, Calls(ui, &UIController::OnShowRewardedAd), ButtonLook::reward);
    AddIcon(watch, "video", Place::Square(24));
    // This is the caption's label and not the button, whose listener was already set on the row.
    ui.cartRVBtn = AddValue(watch, "Caption", Place::Fit(), TextLook::light.Sized(18));
}

}  // namespace

// The second panel is added after the cart and so lies over it, which lets it appear while the
// cart is still open.
void AddCartPanels(SceneObject& parent, UIController& ui) {
    AddCart(parent, ui);
    AddNoCash(parent, ui);
}

}  // namespace ember
