/*
 * Guides the player through the current dish's recipe, showing one open step at a time as a task.
 * SetCurrentReceipy starts a dish. After that OnCompleteStep takes the reports, directly or
 * through OnPurchase, OnPlaceBox and OnPlaceTray, and moves on when the reported step is the one
 * shown. The completion marks live in GameManager's menu items, while the current dish, step and
 * task id are kept here. A step index equal to StepCount means that the recipe is finished.
 */
#include "game/business/recipes/receipy_manager.h"

#include <array>

#include "engine/log.h"
#include "game/core/game_manager.h"
#include "game/interface/instruction_task_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

/// The steps of a dish that the shops, the box and the tray complete.
struct Errands {
    int goods;  ///< What must be in stock for the first two. The salad needs its other vegetables as well.
    int buyStep;
    int boxStep;
    int trayStep;
};

// Indexed by dish, so the rows must stay in the order of the Dish constants.
constexpr std::array<Errands, Dish::count> kErrands{{
    {ItemId::coal, KebabStep::buyCoal, KebabStep::bringBox, KebabStep::tray},
    {ItemId::onion, SaladStep::buy, SaladStep::bringBox, SaladStep::tray},
    {ItemId::wheat, MachineDishStep::buy, MachineDishStep::bringBox, MachineDishStep::tray},
    {ItemId::orange, MachineDishStep::buy, MachineDishStep::bringBox, MachineDishStep::tray},
    {ItemId::coffeeBeans, MachineDishStep::buy, MachineDishStep::bringBox, MachineDishStep::tray},
    {ItemId::chickenPieces, TikkaStep::buy, TikkaStep::bringBox, TikkaStep::tray},
    {ItemId::muttonChops, ChopsStep::buy, ChopsStep::bringBox, ChopsStep::tray},
}};

// Callers rule out Dish::none first, since the table is indexed without a check.
bool HasGoodsFor(int dish) {
    KitchenInventory& kitchen = *KitchenInventory::instance;
    return dish == Dish::salad ? kitchen.isHavingAllSaladVeges()
                               : kitchen.IshavingItemInKitchenInventory(kErrands[dish].goods);
}

MenuItems& DishAt(int index) {
    return GameManager::instance->menuItems.at(index);
}

}  // namespace

void ReceipyManager::OnCreate() {
    instance = this;
    // What the steps of an unfinished first cooking made, such as the mince in its bowl, went with the last game scene,
    // so those steps are asked for again, as after a relaunch. A dish cooked once ignores reports: it keeps its marks.
    for (MenuItems& dish : GameManager::instance->menuItems) {
        if (dish.isCookedFirstTime) continue;
        for (ReceipyStep& step : dish.receipySteps) step.isCompleted = false;
    }
}

bool ReceipyManager::IsTrayPlaced() {
    return KitchenInventory::instance->isTrayPlaced;
}

bool ReceipyManager::IsBoxPlaced() {
    return KitchenInventory::instance->boxRefrence->inKitchen;
}

int ReceipyManager::StepCount() const {
    return static_cast<int>(DishAt(currentReceipyIndex).receipySteps.size());
}

void ReceipyManager::SetCurrentReceipy(int receipyIndex) {
    // Choosing the same dish again keeps its progress and adds no second task.
    if (receipyIndex == currentReceipyIndex) return;
    currentReceipyIndex = receipyIndex;
    // One before the first step, because GetNextStep advances before it looks.
    currentReceipyStepIndex = -1;
    GetNextStep();
    DisplayNextStep();
    // The tray may have been put down before this dish was chosen, so its step is reported here.
    IsTrayPlaceAlready();
}

void ReceipyManager::GetNextStep() {
    const std::vector<ReceipyStep>& steps = DishAt(currentReceipyIndex).receipySteps;
    while (++currentReceipyStepIndex < StepCount()) {
        const ReceipyStep& step = steps[currentReceipyStepIndex];
        // With steps 0 and 1 completed and 2 open, the search from -1 stops at 2. A completed step
        // also stops it if that step depends on the tray and the tray is not in place.
        if (!step.isCompleted || (step.commonTask == CommonRecipyTask::TrayDependent && !IsTrayPlaced())) return;
    }
}

void ReceipyManager::DisplayNextStep() {
    if (currentReceipyStepIndex >= StepCount()) return UIController::instance->repicieCompletedPanel->SetActive(true);
    const ReceipyStep& step = DishAt(currentReceipyIndex).receipySteps[currentReceipyStepIndex];
    activeTaskid = InstructionTaskManager::instance->AddTask(step.stepHeading, InstructionTaskManager::kRecipePriority);
}

void ReceipyManager::IsTrayPlaceAlready() {
    if (IsTrayPlaced()) OnPlaceTray();
}

void ReceipyManager::OnCompleteStep(int receipyIndex, int stepIndex) {
    const int dish = receipyIndex == Dish::none ? currentReceipyIndex : receipyIndex;
    if (dish == Dish::none || DishAt(dish).isCookedFirstTime) return;
    // Marked even when another step is shown, so steps may be done out of order. With step 1
    // shown, a report for 3 adds no task, and GetNextStep later passes over 3 unless it depends on
    // a tray that is not in place.
    DishAt(dish).receipySteps.at(stepIndex).isCompleted = true;
    if (dish != currentReceipyIndex || stepIndex != currentReceipyStepIndex) return;
    // Has to come before DisplayNextStep, which overwrites activeTaskid when it adds the next
    // task.
    InstructionTaskManager::instance->OnCompletionTasks(activeTaskid);
    GetNextStep();
    DisplayNextStep();
}

void ReceipyManager::OnDishFinished(int dish) {
    if (dish != currentReceipyIndex || currentReceipyStepIndex >= StepCount()) return;
    InstructionTaskManager::instance->OnCompletionTasks(activeTaskid);
    // Jumps over the steps that are left without marking them, so that DisplayNextStep shows the
    // completion panel.
    currentReceipyStepIndex = StepCount();
    DisplayNextStep();
}

void ReceipyManager::OnPurchase() {
    const int dish = currentReceipyIndex;
    // Buying something is not enough by itself: for the salad, the step stays open until all the
    // vegetables are in stock.
    if (dish != Dish::none && HasGoodsFor(dish)) OnCompleteStep(dish, kErrands[dish].buyStep);
}

void ReceipyManager::OnPlaceBox() {
    const int dish = currentReceipyIndex;
    if (dish == Dish::none) return LogDeveloper("Not Found");
    // Placing the box completes its step only if the dish's goods are in stock.
    if (HasGoodsFor(dish)) OnCompleteStep(dish, kErrands[dish].boxStep);
    // The yogurt has a buying step of its own, apart from the goods in kErrands, so it is checked
    // separately.
    if (dish == Dish::tikka && KitchenInventory::instance->IshavingItemInKitchenInventory(ItemId::yogurt)) {
        OnCompleteStep(dish, TikkaStep::buyYogurt);
    }
}

void ReceipyManager::OnPlaceTray() {
    if (currentReceipyIndex == Dish::none) return LogDeveloper("Not Found");
    OnCompleteStep(currentReceipyIndex, kErrands[currentReceipyIndex].trayStep);
}

}  // namespace ember
