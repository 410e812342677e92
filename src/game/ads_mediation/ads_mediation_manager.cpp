/*
 * Decides when adverts may be asked for and which network supplies them. Creation leads to the
 * consent check, which starts both adapters once the status allows it. Show requests then try the
 * second network's adapter before the first's, except for the static interstitial, which comes
 * from the first alone. A show that goes ahead restarts the shared cool-down, which runs down
 * frame by frame.
 */
#include "game/ads_mediation/ads_mediation_manager.h"

#include "engine/log.h"
#include "game/ads_mediation/ad_mob_controller.h"
#include "game/ads_mediation/consent_controller.h"
#include "game/ads_mediation/max_ads_manager.h"
#include "game/core/singleton.h"
#include "services/consent_platform.h"

namespace ember {
inline namespace AdsMediation {
namespace {

std::string_view NameOf(ConsentStatus status) {
    // Indexed by the enum's value, so the names must keep the order of ConsentStatus, and a new
    // status needs a name here.
    constexpr std::string_view kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return kNames[static_cast<int>(status)];
}

}  // namespace

void AdsMediationManager::OnCreate() {
    if (ClaimInstanceForRun(*this)) {
        consentController = Object().Get<GoogleMobileAdsConsentController>();
        admobAds = Object().Get<AdMobController>();
        maxAds = Object().Get<MaxAdsManager>();
        ResetInterstitialTimer();
    }
    // Goes through `instance`, not this object: if the claim fails, the references above were not
    // set here. The check may thus run again on the same manager, which is why the adapters start
    // only once.
    instance->CheckForConsent();
}

void AdsMediationManager::OnFrame(float dt) {
    // May end slightly below zero, such as 0.01 - 0.016 = -0.006, which IsCoolingDown treats as
    // over.
    if (IsCoolingDown()) interAdDelayTimer -= dt;
}

void AdsMediationManager::ShowInterstitial() {
    if (!IsCoolingDown()) TryShowInterstitial({});
}

void AdsMediationManager::ShowInterstitialOnPlayButton(AdEndAction endAction) {
    // On false no adapter was given the action, so running it here cannot make it run twice.
    if (!TryShowInterstitial(endAction) && endAction) endAction();
}

bool AdsMediationManager::TryShowInterstitial(const AdEndAction& endAction) {
    if (maxAds->IsInterstitialLoaded()) {
        maxAds->ShowInterstitial(endAction);
    } else if (admobAds->IsInterstitialLoaded()) {
        admobAds->ShowInterstitialAd(endAction);
    } else {
        return false;
    }
    ResetInterstitialTimer();
    return true;
}

bool AdsMediationManager::CanShowStaticInterstitial() const {
    return !IsCoolingDown() && admobAds->IsStaticInterstitialLoaded();
}

void AdsMediationManager::ShowStaticInterstitial() {
    if (!CanShowStaticInterstitial()) return;
    admobAds->ShowStaticInterstitialAd();
    ResetInterstitialTimer();
}

void AdsMediationManager::ShowRewardedVideo(RewardedVieoResponse success, RewardedVieoResponse failure) {
    if (maxAds->CanShowRewardedVideo()) {
        maxAds->ShowRewardedAd(std::move(success), std::move(failure));
    } else if (admobAds->CanShowRewaredVideo()) {
        admobAds->ShowRewardedAd(std::move(success), std::move(failure));
    } else {
        // Leaves before the reset, so a request without a video does not delay the next
        // interstitial.
        return;
    }
    ResetInterstitialTimer();
}

void AdsMediationManager::CheckForConsent() {
    if (consentController->CanRequestAds()) return InitializeAds();

    LogDeveloper("Google Mobile Ads gathering consent.");
    consentController->GatherConsent([this](const std::optional<std::string>& error) {
        if (error) {
            LogError("Failed to gather consent with error: {}", *error);
        } else {
            LogDeveloper("Google Mobile Ads consent updated: {}", NameOf(consentController->platform->Status()));
        }
        // The status decides, not the error: after a failed update the adverts still start if the
        // platform now reports a status that allows them.
        if (!consentController->CanRequestAds()) return;
        LogDeveloper("Initializing Ads!!!!!");
        InitializeAds();
    });
}

void AdsMediationManager::InitializeAds() {
    admobAds->InitializeAds();
    maxAds->InitializeAds();
}

}  // namespace AdsMediation
}  // namespace ember
