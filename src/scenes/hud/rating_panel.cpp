/*
 * Builds the dialog that rates an order: stars, a customer's comment, the cash earned and two
 * buttons. The words and figures start blank, and the UIController gets references through which
 * to fill them. The tip line and the refusal button start hidden, so the controller has to show
 * them when their time comes.
 */
#include "scenes/hud/parts.h"

#include "game/localization/localize_text.h"

namespace ember {

void AddRatingPanel(SceneObject& parent, UIController& ui) {
    const Modal panel =
        AddModal(parent, "RatingPanel", {.title = "Order rating", .icon = "happy", .size = {440, kFit}});
    ui.orderRatingPanel = panel.root;
    ui.startRating = AddStars(panel.body, "Stars", Place::Sized(220, 44));

    SceneObject& speech = AsWell(AddRow(panel.body, "Speech", Place::Wide(76), {.padding = {12, 4}}));
    AddIcon(speech, "customers", Place::Square(44));
    ui.ratingComment = AddValue(speech, "Comment", Place::Fill(), TextLook::body.Aligned(TextAlign::left));
    ui.ratingCash = AddPrice(panel.body, Place::Fit(), 26);

    ui.rewardedResponceTip = AddChangingText(panel.body, Place::Wide(), TextLook::body.Colored(Palette::tealDark));
    ui.rewardedResponceTip->Object().SetActive(false);

    // Each button has its half, so that the late one does not push the other from under a finger.
    SceneObject& buttons = AddRow(panel.body, "Buttons", Place::Wide(kTouchSize), {.spacing = 12});
    Button& decline =
        AddButton(AddWidget(buttons, "Half"), "No thanks", Calls(ui, &UIController::OnPressCloseRatingPanel),
                  {.look = ButtonLook::secondary, .place = Place::Fill()});
    decline.shortcut = Key::escape;
    // This is the button itself, not the half around it. Hiding it leaves the half in the row, so
    // the tip button keeps its place and width.
    ui.noThanksButton = Named("NoThanks", decline).Object();
    ui.noThanksButton->SetActive(false);

    Button& tip = AddButton(AddWidget(buttons, "Half"), "Tip", Calls(ui, &UIController::OnShowRewardedAdOnTip),
                            {.look = ButtonLook::reward, .icon = "video", .place = Place::Fill()});
    // The figure comes from the controller's own constant, so the label follows when the reward
    // changes.
    AddValue(Named("TipVideo", tip).Object(), "Reward", Place::Fit(), TextLook::number.Colored(Palette::gold))
        .SetText("+" + std::to_string(UIController::kTipReward));
}

}  // namespace ember
