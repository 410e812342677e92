/*
 * Pays the player for watching a rewarded video and shows the outcome for a short while. OnPressRv
 * hands the advert manager two callbacks: success adds the cash, refreshes the label and raises
 * onUpdateCash, while failure leaves the cash alone. Both put their text into the reply box
 * through OpenReplyBox, which also books its closing.
 */
#include "game/business/shop_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/shortcuts.h"
#include "game/core/singleton.h"
#include "game/interface/progress_display.h"
#include "game/localization/localize_text.h"

namespace ember {
namespace {

constexpr int kVideoReward = 30;
constexpr float kReplySeconds = 2;

}  // namespace

void ShopManager::InstanceCheck() {
    ClaimInstanceForRun(*this);
}

void ShopManager::OnStart() {
    OnUpdateCurrency();
    DisableRvResponseText();
}

void ShopManager::OnUpdateCurrency() {
    ShowCash(*cashText);
}

void ShopManager::OnPressRv() {
    PlaySound(uiButtonSound);
    AdsMediationManager::instance->ShowRewardedVideo([this](std::string_view msg) { OnAdSuccess(msg); },
                                                     [this](std::string_view msg) { OnAdFailed(msg); });
    Object().Get<Canvas>().SetEnabled(true);
}

void ShopManager::OnAdSuccess(std::string_view msg) {
    // The cash goes up first, so that the label and the listeners of onUpdateCash come after the
    // change.
    PlayerDataManager::instance->UpdateCash(kVideoReward);
    OnUpdateCurrency();
    onUpdateCash.Raise();
    OpenReplyBox().UpdateText(msg);
    ReportEvent("successRVAd_main", "successRVAd");
}

void ShopManager::OnAdFailed(std::string_view msg) {
    OpenReplyBox().Object().Get<Label>().SetText(msg);
    ReportEvent("failRVAd_main", "failRVAd");
}

// The returned label sits on the box's first child, so that child must carry a LocalizeText, and
// for OnAdFailed a Label too.
LocalizeText& ShopManager::OpenReplyBox() {
    rvResponseContianer->SetActive(true);
    CallAfter(kReplySeconds, &ShopManager::DisableRvResponseText);
    return rvResponseContianer->Child(0).Get<LocalizeText>();
}

}  // namespace ember
