/*
 * Runs the shop's checkout panel, the offer of videos when cash falls short, and the kitchen stock
 * list. OnCheckoutFromShop fills checkout_ with the caller's cart, the listed counts and their
 * total, and the minus and pay buttons work on that state. Pay then takes the cash, writes the
 * listed counts back to the cart and calls onPaid. The stock list stands apart: a press there goes
 * on to the matching shop object.
 */
#include "game/interface/ui_controller.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/interactable_objects.h"
#include "game/core/player_data_manager.h"
#include "game/core/shortcuts.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr float kCloseButtonDelay = 2;
constexpr float kReplySeconds = 2;

int PlayerCash() {
    return PlayerDataManager::instance->playerData.cash;
}

}  // namespace

void UIController::OnCheckoutFromShop(ItemCounts& cart, std::function<void()> onPaid) {
    // Replacing the whole struct also drops the counts and total of the previous checkout. Only
    // the cart's address is kept, so the cart must outlive the open panel.
    checkout_ = {.cart = &cart, .onPaid = std::move(onPaid)};
    cartPanel->SetActive(true);
    cartNoCashPanel->SetActive(false);
    cartNoItemText->SetActive(cart.empty());

    auto row = cartItems.begin();
    for (const auto& [id, count] : cart) {
        // Goods beyond the last row are neither listed nor charged, and Pay drops them from the
        // cart too, as it overwrites it with the listed counts.
        if (row == cartItems.end()) {
            LogDeveloper("Items Too Much");
            break;
        }
        const GameItems* item = GameManager::instance->GetItem(id);
        if (!item) continue;
        // Has to come before FillCartRow, which reads this count back through ShowCartCount.
        checkout_.listed[id] = count;
        checkout_.total += count * item->coins;
        FillCartRow(*row++, *item);
    }
    for (; row != cartItems.end(); ++row) row->object->SetActive(false);

    cartTotalAmount = checkout_.total;
    cartTotalPriceTxt->SetText(std::to_string(checkout_.total));
    cartPanelBtn->SetListener([this] { OnPressPay(); });
}

void UIController::FillCartRow(CartRow& row, const GameItems& item) {
    row.object->SetActive(true);
    row.icon->sprite = item.icon;
    row.name->UpdateText(item.ObjectName);
    row.unitPrice->SetText(std::to_string(item.coins));
    // The listener holds references, so the row and the item must stay in place in memory while
    // the button can be pressed.
    row.minus->SetListener([this, &row, &item] { OnPressMinus(row, item); });
    ShowCartCount(row, item);
}

void UIController::ShowCartCount(CartRow& row, const GameItems& item) {
    const int count = checkout_.listed[item.id];
    row.count->SetText(std::to_string(count));
    row.lineTotal->SetText(std::to_string(count * item.coins));
    // At zero the button goes dead, which keeps OnPressMinus from counting below zero.
    row.minus->interactable = count > 0;
}

void UIController::OnPressMinus(CartRow& row, const GameItems& item) {
    Click();
    // The caller's cart shrinks at once, so a cancel afterwards leaves it with the smaller counts.
    --(*checkout_.cart)[item.id];
    --checkout_.listed[item.id];
    checkout_.total -= item.coins;
    cartTotalPriceTxt->SetText(std::to_string(checkout_.total));
    ShowCartCount(row, item);
}

void UIController::OnPressPay() {
    Click();
    // Reached with an empty cart, or once the rows have been brought down to 0; the panel closes
    // and onPaid is not called.
    if (checkout_.total <= 0) {
        LogDeveloper("<colour=green>show ad---</colour>");
        cartPanel->SetActive(false);
        RequestInterstitial();
    } else if (PlayerCash() >= checkout_.total) {
        Pay();
    } else if (!cartNoCashPanel->IsActive()) {
        OfferVideosForCash();
    }
}

void UIController::Pay() {
    PlaySound(cashDoneSound);
    PlayerDataManager::instance->UpdateCash(-checkout_.total);
    KitchenInventory::instance->UpdateTotalExpenses(checkout_.total);
    cashAnimation(true, -checkout_.total);
    cartPanel->SetActive(false);
    *checkout_.cart = checkout_.listed;
    // Takes no argument, so the cart must already hold the paid counts; a row brought down to 0 is
    // still in it, with count 0. An empty function would throw here.
    checkout_.onPaid();
    cartTotalPriceTxt->SetText("");
    ReceipyManager::instance->OnPurchase();
    RequestInterstitial();
}

void UIController::OnPressCancelCartPanel() {
    Click();
    cartPanel->SetActive(false);
}

void UIController::OfferVideosForCash() {
    cartNoCashPanel->SetActive(true);
    DisableCartRVResponse();
    CountVideosNeeded();
    cartRVCloseBtn->SetActive(false);
    CallAfter(kCloseButtonDelay, &UIController::EnableCartRVCloseBtn);
    ReportEvent("NoCash", "Whenbuying");
}

void UIController::CountVideosNeeded() {
    const int shortfall = cartTotalAmount - PlayerCash();
    if (shortfall <= 0) cartNoCashPanel->SetActive(false);
    // Rounds up, as part of a video cannot be watched: if a video paid 100, a shortfall of 250
    // would give 2 + 1 = 3, and one of 200 just 2.
    cartRVBtn->SetText(fmt::format("Watch Ad ({})", shortfall / kVideoReward + (shortfall % kVideoReward > 0)));
}

void UIController::OnShowRewardedAd() {
    DisableCartRVResponse();
    ShowVideo(kVideoReward, &UIController::OnCartVideoAnswer);
    ReportEvent("GamePlay_RV", "GamePlay_Rv");
}

void UIController::OnCartVideoAnswer(bool rewarded, std::string_view message) {
    rewardResponseText->Object().SetActive(true);
    rewardResponseText->UpdateText(message);
    CallAfter(kReplySeconds, &UIController::DisableCartRVResponse);
    if (!rewarded) return ReportEvent("failRVAd_UI", "failRVAd");
    CountVideosNeeded();
    ReportEvent("successRVAd_UI", "successRVAd");
}

void UIController::DisableCartRVResponse() {
    rewardResponseText->Object().SetActive(false);
}

void UIController::DisableCartNoCashText() {
    cartNoCashPanel->SetActive(false);
    DisableCartRVResponse();
}

void UIController::OnUpdateKitchenInventory(const ItemCounts& stock) {
    kitchenInventoryPanel->SetActive(true);
    auto slot = kitchenInventoryItems.begin();
    for (const auto& [id, count] : stock) {
        const GameItems* item = GameManager::instance->GetItem(id);
        // A save file can list anything; only goods have a kitchen object to hand out.
        if (!item || item->BuyableItemsSorting < 0 || slot == kitchenInventoryItems.end()) continue;
        slot->button->Object().SetActive(true);
        slot->button->interactable = count > 0;
        slot->button->SetListener([this, item] { OnPressStockItem(*item); });
        slot->icon->sprite = item->icon;
        slot->name->UpdateText(item->ObjectName);
        slot->count->SetText(std::to_string(count));
        ++slot;
    }
    for (; slot != kitchenInventoryItems.end(); ++slot) slot->button->Object().SetActive(false);
}

void UIController::OnPressStockItem(const GameItems& item) {
    OnCloseKitchenInventory();
    // The sorting number is the index into ShopBuyItems. Negative ones were passed over when the
    // slots were filled; one past the end makes at() throw.
    GameController::instance->ShopBuyItems.at(item.BuyableItemsSorting)->OnInteract();
}

void UIController::OnCloseKitchenInventory() {
    Click();
    kitchenInventoryPanel->SetActive(false);
}

}  // namespace ember
