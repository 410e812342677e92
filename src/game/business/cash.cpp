/*
 * Keeps one table's payment between the serving of the order and the tap that collects it. The
 * rating comes first, through UpdateRating, and the amount follows through UpdateCashAmount once
 * the meal is over. OnInteract then passes both on, frees the table and clears them for the next
 * customer.
 */
#include "game/business/cash.h"

#include <utility>

#include "engine/log.h"
#include "game/business/customer_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/interface/instruction_task_manager.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

constexpr int kPointsPerOrder = 5;

}  // namespace

void Cash::UpdateRating(int rating, std::string comment) {
    orderRating = rating;
    LogDeveloper("total Rating   {}", rating);
    ratingComent = std::move(comment);
}

void Cash::UpdateCashAmount(int price, int table) {
    tableId = table;
    // Adds to the sum, so the next customer's payment starts from zero only because OnInteract
    // clears it.
    cashAmount += price;
    taskId = InstructionTaskManager::instance->AddTask("Collect Cash From Customer Table",
                                                       InstructionTaskManager::kErrandPriority);
}

void Cash::OnInteract() {
    if (!IsReady()) return;
    PlayerDataManager& player = *PlayerDataManager::instance;
    UIController& ui = *UIController::instance;

    if (!Setting::ratingTipSeen.IsOn() && Setting::tutorialDone.IsOn()) {
        TutorialManager::instance->ratingPanelTutorial->SetActive(true);
    }
    // Can bring a new customer to this very table at once, but that one pays only after a meal, so
    // the amount and rating read below are still the old ones.
    CustomerManager::instance->OnRemoveCustomer(tableId);
    player.UpdateRating();
    ui.orderRatingPanel->SetActive(true);
    ui.TurnOnNoThanksButton();
    ReportPicked();
    PlaySound(cashSound);

    player.UpdateCash(cashAmount);
    ui.UpdateCashText();
    PlayerProfileManager::instance->UpdateTotalOrderServed();
    PlayerProfileManager::instance->UpdatePlayerLevel();
    player.UpdatePlayerRating(orderRating);
    ui.UpdatePlayerRating(orderRating, cashAmount, ratingComent);
    player.UpdateResponsibilityPoints(kPointsPerOrder);
    ui.UpdateResponsibilityPonits();

    Object().SetActive(false);
    ui.cashAnimation(true, cashAmount);
    // Cleared only now, because the calls above still read the amount and the rating.
    cashAmount = 0;
    orderRating = 0;
    InstructionTaskManager::instance->OnCompletionTasks(std::exchange(taskId, InstructionTaskManager::kNoTask));
}

}  // namespace ember
