/*
 * Moves a guest through its visit as a small state machine. While the guest walks or waits,
 * OnFrame does the work, checking for arrival or running down the order's time. While it sits down
 * or responds, a routine does, and the idle or orderServed status keeps OnFrame out of the way.
 * InitializeCustomer must come first, as it finds the components and the table that the rest uses.
 * The visit ends when the guest is back at its start position and is destroyed.
 */
#include "game/business/customer.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/navigation/nav_agent.h"
#include "game/business/cash.h"
#include "game/business/customer_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/shortcuts.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

/// Metres from where it walks to: beside its chair, from where it sits down, or where it came from.
constexpr float kArrivalDistance = 0.15f;
constexpr float kTurnBackDistance = 5;  ///< Nearer its seat than this when the day ends, it walks on before turning.

// Seconds.
constexpr float kSitDownTime = 2;
constexpr float kMoodTime = 0.5f;
constexpr float kLingerTime = 4;
constexpr int kShortestMeal = 16;
constexpr int kLongestMeal = 19;
constexpr float kRestAfterMeal = 5;

CustomerManager& Manager() {
    return *CustomerManager::instance;
}

}  // namespace

void Customer::InitializeCustomer(int tableId, int number) {
    // SpawnCustomer has already moved the guest to its spawn point, which is remembered here as
    // the place Leave walks back to.
    startPosition = Object().Position();
    customerTableId = tableId;
    orderNumber = number;
    targetSittingPoint = Manager().GetTableSittingPoint(tableId);
    orderDesciptionContainer->SetActive(false);
    anim = Object().Get<Animator>();
    agent = Object().Get<NavAgent>();
    WalkTo(OwnTable().customerStandingPoint->Position());
    status = CustomerStatus::movingIn;
    DecideOrderFromMenu();
}

Table& Customer::OwnTable() const {
    return Manager().tables.at(customerTableId);
}

void Customer::WalkTo(Vec3 destination) {
    // CheckArrival switches the agent off at each stop, so it has to be on again before it gets a
    // destination.
    agent->SetEnabled(true);
    agent->SetDestination(destination);
}

// Serves both a guest turned away while still walking in and one getting up from its chair. The
// movingOut status makes CheckArrival destroy it at the end of the walk.
void Customer::Leave() {
    status = CustomerStatus::movingOut;
    WalkTo(startPosition);
    anim->SetBool("moving", true);
}

float Customer::DistanceToDestination() const {
    return glm::distance(Object().Position(), agent->Destination());
}

void Customer::OnFrame(float dt) {
    if (status == CustomerStatus::waitForOrder) return CountDown(dt);
    // With 8 metres to go when the day ends, the guest turns round at once. With 3 it walks on,
    // and CheckArrival sends it away at the standing point.
    if (status == CustomerStatus::movingIn && Manager().IsDayEnded() && DistanceToDestination() > kTurnBackDistance) {
        Leave();
    }
    if (status == CustomerStatus::movingIn || status == CustomerStatus::movingOut) CheckArrival();
}

void Customer::CheckArrival() {
    if (DistanceToDestination() >= kArrivalDistance) return;
    if (status == CustomerStatus::movingIn && Manager().IsDayEnded()) return Leave();

    anim->SetBool("moving", false);
    agent->SetEnabled(false);
    if (status == CustomerStatus::movingIn) {
        StartRoutine(StartOrder());
    } else {
        Object().Destroy();
    }
    // StartOrder sets waitForOrder only after its two-second wait, so this line does not overwrite
    // it. Until then OnFrame leaves the seated guest alone.
    status = CustomerStatus::idle;
}

Routine Customer::StartOrder() {
    Manager().UpdateTotalCustomers();
    Object().MoveTo(*targetSittingPoint);
    anim->SetTrigger("sit");
    co_await WaitSeconds(kSitDownTime);

    PlaySound(orderRecieveSound);
    ShowMessage("New Order Received");
    ReportEvent("Order_Rcv", "Order");
    const int count = Manager().GetTotalCustomers();
    ReportEvent(fmt::format("Order_{}_Rcv", count), "orderNumber", count);

    // From here to the end of the routine there is no wait, so no frame can run CountDown before
    // orderUIDisplayRef is set.
    status = CustomerStatus::waitForOrder;
    OwnTable().tableTrayIndicater->SetActive(true);
    OwnTable().tableCustomer = this;
    orderDesciptionContainer->SetActive(true);
    orderUIDisplayRef = &UIController::instance->DisplayOrder(orderItemIds, orderPrice, orderNumber);
}

// Plays the whole response, from the mood to the departure. Zero or more counts as happy; the
// callers pass 1 to 3 or -3 to -1. They must take the status off waitForOrder first, or the
// countdown would go on using the order card that is dismissed here.
Routine Customer::CustomerRespond(int happyVal, std::string responseMsg) {
    const bool isHappy = happyVal >= 0;
    anim->SetInteger("happy", happyVal);
    if (!isHappy) Complain(responseMsg);
    const float stayTime = isHappy ? StartEating() : kLingerTime;
    OwnTable().tableTrayIndicater->SetActive(false);
    orderDesciptionContainer->SetActive(false);
    UIController::instance->DisableOrder(*orderUIDisplayRef);
    co_await WaitSeconds(kMoodTime);

    anim->SetInteger("happy", 0);
    co_await WaitSeconds(stayTime);

    if (isHappy) {
        OwnTable().tableCash->Object().SetActive(true);
        OwnTable().tableCash->UpdateCashAmount(orderPrice, customerTableId);
        // Not while the player is reading what another customer said.
        UIController& ui = *UIController::instance;
        if (!ui.orderRatingPanel->IsActive()) ui.UpdatePlayerRating(0, 0, "");
    }
    // Puts the guest back where its agent stopped, before Leave turns the agent on again.
    Object().SetPosition(OwnTable().customerStandingPoint->Position());
    Leave();
    KitchenInventory::instance->OnCustomerLeaving(customerTableId);
    // A paying customer's table stays reserved until the cash is collected.
    if (!isHappy) Manager().OnRemoveCustomer(customerTableId);
}

void Customer::Complain(const std::string& message) const {
    PlaySound(unSatCustomerSound);
    ShowMessage(message);
    const int unsatisfied = Manager().GetTotalCustomers() - Manager().GetTotalSatisfiedCustiomers();
    ReportEvent(fmt::format("Customer{}_Uns", unsatisfied), "unsatisfiedOrder", unsatisfied);
}

float Customer::StartEating() {
    // The draw excludes its upper bound, hence the + 1. A draw of 16 gives a stay of 20 seconds:
    // the sitting animation returns after 15, and the guest gets up after 20.5, since
    // CustomerRespond first waits kMoodTime.
    const float stayTime = static_cast<float>(App().Rng().Int(kShortestMeal, kLongestMeal + 1)) + kLingerTime;
    Manager().UpdateTotalEarning(orderPrice);
    Manager().UpdateSatisfiedCustomers();
    ++PlayerDataManager::instance->playerData.totalServedOrders;
    PlaySound(happyCustomerSound);
    const int satisfied = Manager().GetTotalSatisfiedCustiomers();
    ReportEvent(fmt::format("Order_{}_Satisfied", satisfied), "SatisfiedOrder", satisfied);
    CallAfter(stayTime - kRestAfterMeal, &Customer::OffEatingAnimation);
    return stayTime;
}

void Customer::OffEatingAnimation() {
    LogDeveloper("sit animation");
    anim->SetTrigger("sit");
}

}  // namespace ember
