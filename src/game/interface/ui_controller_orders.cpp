/*
 * Drives the order cards and recipe hints of a day, the rating panel, and the results screen. The
 * cards are a fixed pool in which an active object means a card in use: DisplayOrder takes a free
 * one and grows the list, DisableOrder hides it and shrinks the list, and EndDay waits until none
 * is active. The rating panel's delayed calls go through CallForThisRating, which ties them to one
 * opening. OnGameEnd starts the fade that FadeInResults carries on step by step until the figures
 * appear.
 */
#include "game/interface/ui_controller.h"

#include <fmt/core.h>
#include <algorithm>
#include <stdexcept>

#include "engine/application.h"
#include "engine/ui/label.h"
#include "game/business/customer_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/shortcuts.h"
#include "game/interface/progress_display.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr float kOrderListPadding = 15;

// A newcomer has two recipe hints, one more for every five orders served, and all of them after ten.
constexpr int kFirstHints = 2;
constexpr int kOrdersPerHint = 5;
constexpr int kOrdersForAllHints = 10;

constexpr float kNoThanksDelay = 2;
constexpr float kReplySeconds = 2;
constexpr float kResultsFadeRate = 0.5f;  ///< Per second.
constexpr Color kResultsBackground{0, 0, 0, 0.95f};

bool IsInUse(const OrderCard& card) {
    return card.object->IsActive();
}

std::string WishText(const std::vector<int>& dishes) {
    std::string wish = "I want ";
    for (std::size_t i = 0; i < dishes.size(); ++i) {
        if (i > 0) wish += i + 1 == dishes.size() ? " and " : ", ";
        wish += "1 " + GameManager::instance->menuItems.at(dishes[i]).itemName;
    }
    return wish;
}

}  // namespace

void UIController::OnStartDay() {
    PanelActiveOnTutrialEnd();
    ordersContainer->SetActive(true);
    for (const OrderCard& card : orderDescRefs) card.object->SetActive(false);
    // The height has to restart together with the cards, since each card shown adds to it and each
    // one hidden takes the same off.
    ordersContentContainer->place.size.y = kOrderListPadding;

    recepiesContainer->SetActive(false);
    const int served = PlayerDataManager::instance->playerData.totalServedOrders;
    const int allHints = static_cast<int>(receipyContentRefs.size());
    // With 7 orders served this gives 7 / 5 + 2 = 3 hints; the division drops the remainder, so 4
    // orders still give 2.
    const int hints = served < kOrdersForAllHints ? served / kOrdersPerHint + kFirstHints : allHints;
    for (int i = 0; i < allHints; ++i) receipyContentRefs[i]->SetActive(i < hints);
    receipiesContentContainer->place.size.y = static_cast<float>(hints) * kRecipeHintHeight;
}

OrderCard& UIController::DisplayOrder(const std::vector<int>& dishes, int price, int orderNumber) {
    const auto card = std::ranges::find_if_not(orderDescRefs, IsInUse);
    if (card == orderDescRefs.end()) throw std::logic_error("there are more tables than order cards");
    card->object->SetActive(true);
    // Cards are reused in whatever order they fall free, so moving this one last keeps the newest
    // order at the end of the list.
    card->object->MoveToLastSibling();
    card->title->UpdateText(fmt::format("Order {}", orderNumber));
    UpdateOrderTimer(*card, 1);
    card->price->SetText(std::to_string(price));
    card->wish->UpdateText(WishText(dishes));
    GrowOrderList(kOrderCardHeight);
    return *card;
}

void UIController::GrowOrderList(float height) {
    float& total = ordersContentContainer->place.size.y;
    total = std::max(0.0f, total + height);
}

void UIController::UpdateOrderTimer(OrderCard& card, float fraction) {
    UpdateCustomerHeadTimer(*card.timer, fraction);
}

void UIController::UpdateCustomerHeadTimer(Image& timer, float fraction) {
    // Clamping keeps the colour parts within 0 to 1: a fraction of 0.25 gives 0.75 red and 0.25
    // green, a full one pure green.
    const float left = Clamp01(fraction);
    timer.fillAmount = left;
    timer.color = {1 - left, left, 0, 1};
}

void UIController::DisableOrder(OrderCard& card) {
    card.object->SetActive(false);
    GrowOrderList(-kOrderCardHeight);
    // The card must be hidden before this, as EndDay does nothing while a card is active; so the
    // last order to go is the one that closes the day.
    if (GameController::instance->IsDayEnded()) EndDay();
}

void UIController::EndDay() {
    if (std::ranges::any_of(orderDescRefs, IsInUse)) return;
    ordersContainer->SetActive(false);
    recepiesContainer->SetActive(false);
    dayEndInstructionPanel->SetActive(true);
    GameController::instance->dayEndArrow->SetActive(true);
}

void UIController::UpdatePlayerRating(int rating, int cash, std::string_view comment) {
    startRating->fillAmount = static_cast<float>(rating) / kFullRating;
    ratingCash->SetText(std::to_string(cash));
    ratingComment->SetText(comment);
}

void UIController::TurnOnNoThanksButton() {
    // Called each time that the panel opens.
    ++ratingsShown_;
    CallForThisRating(kNoThanksDelay, &UIController::Invoking);
}

void UIController::CallForThisRating(float seconds, void (UIController::*call)()) {
    // Keeps the opening's number by value: a call made at opening 3 is dropped if the panel has
    // reached opening 4 by the time it falls due.
    CallAfter(seconds, [this, call, shown = ratingsShown_] {
        if (shown == ratingsShown_) (this->*call)();
    });
}

void UIController::OnPressCloseRatingPanel() {
    RequestInterstitial();
    Click();
    orderRatingPanel->SetActive(false);
    PlayerDataManager::instance->UpdatePlayerLevel();
    CustomerManager::instance->OnUpdatePlayerLevel();
    PlayerProfileManager::instance->UpdateWholeProfile();
    UpdateOverAllRatinginBar();
    noThanksButton->SetActive(false);
}

void UIController::OnShowRewardedAdOnTip() {
    ShowVideo(kTipReward, &UIController::OnTipVideoAnswer);
    ReportEvent("GamePlay_RV_Tip", "GamePlay_Rv_Tip");
}

void UIController::OnTipVideoAnswer(bool rewarded, std::string_view message) {
    rewardedResponceTip->Object().SetActive(true);
    rewardedResponceTip->UpdateText(message);
    // The reply takes the rating panel down with it after 2 seconds, rewarded or not; tied to this
    // opening, it cannot close a later rating.
    CallForThisRating(kReplySeconds, &UIController::DisableTipRVPanel);
    rewarded ? ReportEvent("successRVAd_UI_tip", "successRVAd") : ReportEvent("failRVAd_UI_tip", "failRVAd");
}

void UIController::DisableTipRVPanel() {
    orderRatingPanel->SetActive(false);
    rewardedResponceTip->Object().SetActive(false);
}

void UIController::OnGameEnd() {
    gameplayPanel->SetActive(false);
    dayEndInstructionPanel->SetActive(false);
    gameEndPanel->Object().SetActive(true);
    gameEndPanel->color = Color(0);
    endPanelTargetColor = kResultsBackground;
    gameEndPanelFields->SetActive(false);
    endPanelFading = true;

    const CustomerManager& customers = *CustomerManager::instance;
    totalExpenseTxt->SetText(std::to_string(KitchenInventory::instance->GetTotalExpense()));
    totalCustomersTxt->SetText(std::to_string(customers.GetTotalCustomers()));
    totalearningTxt->SetText(std::to_string(customers.GetTotalEarning()));
    satisfiedCustomersTxt->SetText(std::to_string(customers.GetTotalSatisfiedCustiomers()));
}

void UIController::FadeInResults(float dt) {
    // Starts from the colour reached so far, not from the first one, so the fade runs ahead of the
    // transition: at 0.5, one step covers half of what is left.
    gameEndPanel->color = Lerp(gameEndPanel->color, endPanelTargetColor, endPanelTransition);
    endPanelTransition += dt * kResultsFadeRate;
    // At 0.5 per second, a transition that starts from 0 passes 1 after about 2 seconds.
    if (endPanelTransition <= 1) return;
    gameEndPanelFields->SetActive(true);
    endPanelFading = false;
    RequestInterstitial();
}

void UIController::OnPressReplay() {
    OnPressRestart();
    ReportEvent("OnContinue", "EndPanel");
    RequestInterstitial();
}

void UIController::OnPressHome() {
    Click();
    App().LoadScene(SceneId::menu);
    ReportEvent("OnHome", "EndPanel");
}

}  // namespace ember
