/*
 * Drives the second network, whose events arrive through one subscription per advert format.
 * Starting it subscribes to the initialization event, and that event subscribes to each format in
 * use and loads its first advert. From then on the events keep the cycle going: a failed load is
 * retried after a growing wait, and a dismissed or undisplayable advert is replaced by a new load.
 * The show methods store the game's callbacks, which the event handlers and CheckReward later
 * call.
 */
#include "game/ads_mediation/max_ads_manager.h"

#include "engine/log.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/ads_mediation/tenjin_manager.h"
#include "services/second_ad_network.h"

namespace ember {
inline namespace AdsMediation {

using enum AdUnitEvent::Type;

void MaxAdsManager::OnCreate() {
    // The rest of the class reads only these copies, so a change to the android fields after this
    // has no effect.
    InterstitialAdUnitId = androidInterstitialAdUnitId;
    StaticInterstitialId = androidStaticInterstitialAdUnitId;
    RewardedAdUnitId = androidRewardedAdUnitId;
}

void MaxAdsManager::StartNetwork() {
    // Subscribed before Initialize, so that the event cannot come before its handler is there.
    network->SubscribeInitialized([this] { OnSdkInitialized(); });
    network->SetSdkKey(MaxSdkKey);
    network->Initialize();
}

void MaxAdsManager::OnSdkInitialized() {
    LogDeveloper("MAX SDK Initialized");
    isInitialized = true;
    TenjinManager::instance->SubscibeApplovinImpressions();
    // An empty unit gets neither a subscription nor a load, so no retry can start for it either.
    if (!InterstitialAdUnitId.empty()) {
        network->Subscribe(AdFormat::interstitial, [this](const AdUnitEvent& event) { OnInterstitialEvent(event); });
        LoadInterstitial();
    }
    if (!RewardedAdUnitId.empty()) {
        network->Subscribe(AdFormat::rewarded, [this](const AdUnitEvent& event) { OnRewardedEvent(event); });
        LoadRewardedAd();
    }
}

// Interstitials

void MaxAdsManager::LoadInterstitial() {
    network->Load(AdFormat::interstitial, InterstitialAdUnitId);
}

void MaxAdsManager::LoadStaticInterstitial() {
    network->Load(AdFormat::interstitial, StaticInterstitialId);
}

bool MaxAdsManager::IsInterstitialLoaded() const {
    // The flag is tested first, so the network is not asked about a unit before it has started.
    return isInitialized && network->IsReady(AdFormat::interstitial, InterstitialAdUnitId);
}

void MaxAdsManager::ShowInterstitial(AdEndAction endAction) {
    if (network->IsReady(AdFormat::interstitial, InterstitialAdUnitId)) {
        interstitialEndAction = std::move(endAction);
        network->Show(AdFormat::interstitial, InterstitialAdUnitId);
    } else if (endAction) {
        endAction();
    }
}

void MaxAdsManager::OnInterstitialEvent(const AdUnitEvent& event) {
    // The subscription covers the whole format, so events for both interstitial units arrive here
    // and the id tells them apart.
    const bool isStatic = event.adUnitId == StaticInterstitialId;
    const bool isOurs = isStatic || event.adUnitId == InterstitialAdUnitId;
    // A reference, so that counting and resetting below change the field of the unit concerned.
    int& retryAttempt = isStatic ? staticInterstitialRetryAttempt : interstitialRetryAttempt;
    // A pointer to the matching member, used at once by `finish` or handed to CallAfter for a
    // later retry.
    const auto load = isStatic ? &MaxAdsManager::LoadStaticInterstitial : &MaxAdsManager::LoadInterstitial;
    // Requests the next advert before the end action runs, so game code finds the reload already
    // under way.
    const auto finish = [&] {
        if (isOurs) (this->*load)();
        EndInterstitial();
    };

    switch (event.type) {
        case loaded:
            LogDeveloper("Interstitial loaded");
            // The waits begin anew after a success: failures that waited 2, 4 and 8 seconds, then
            // a load, make the next failure wait 2 again.
            if (isOurs) retryAttempt = 0;
            break;
        case loadFailed:
            LogDeveloper("Interstitial failed to load with error code: {}", event.errorCode);
            if (isOurs) CallAfter(CountFailure(retryAttempt), load);
            break;
        case displayFailed:
            LogDeveloper("Interstitial failed to display with error code: {}", event.errorCode);
            finish();
            break;
        case hidden:
            LogDeveloper("Interstitial dismissed");
            finish();
            break;
        // The cool-down is restarted when the advert appears, not when it is dismissed.
        case displayed: AdsMediationManager::instance->ResetInterstitialTimer(); break;
        case revenuePaid: LogDeveloper("Interstitial revenue paid"); break;
        // Listed although nothing is done, so the switch names its cases without a default and a
        // compiler can warn of a new event type.
        case clicked:
        case receivedReward: break;
    }
}

// The rewarded video

void MaxAdsManager::LoadRewardedAd() {
    network->Load(AdFormat::rewarded, RewardedAdUnitId);
}

bool MaxAdsManager::CanShowRewardedVideo() const {
    return isInitialized && network->IsReady(AdFormat::rewarded, RewardedAdUnitId);
}

void MaxAdsManager::ShowRewardedAd(RewardedVieoResponse success, RewardedVieoResponse failure) {
    // Stored before the readiness test, since the failure branch calls the field. They stay until
    // the next request replaces them.
    rvSuccessResponse = std::move(success);
    rvFailureResponse = std::move(failure);
    if (network->IsReady(AdFormat::rewarded, RewardedAdUnitId)) {
        rvRewardReceived = false;  // A reward that came too late for the last video must not pay for this one.
        network->Show(AdFormat::rewarded, RewardedAdUnitId);
    } else if (rvFailureResponse) {
        rvFailureResponse("Rewarded Ad Not Loaded!");
    }
}

void MaxAdsManager::OnRewardedEvent(const AdUnitEvent& event) {
    switch (event.type) {
        case loaded:
            LogDeveloper("Rewarded ad loaded");
            rewardedRetryAttempt = 0;
            break;
        case loadFailed:
            LogDeveloper("Rewarded ad failed to load with error code: {}", event.errorCode);
            CallAfter(CountFailure(rewardedRetryAttempt), &MaxAdsManager::LoadRewardedAd);
            break;
        case displayFailed:
            LogDeveloper("Rewarded ad failed to display with error code: {}", event.errorCode);
            // Answered directly, because the delayed check is started only by `hidden`.
            if (rvFailureResponse) rvFailureResponse("Failed To display Rewarded Ad!");
            LoadRewardedAd();
            break;
        case displayed:
            LogDeveloper("Rewarded ad displayed");
            AdsMediationManager::instance->ResetInterstitialTimer();
            break;
        case receivedReward:
            LogDeveloper("Rewarded ad received reward");
            // Only noted here. The game is told by CheckReward, so the reward may arrive before
            // the dismissal or up to 0.1 seconds after it.
            rvRewardReceived = true;
            break;
        case hidden:
            LogDeveloper("Rewarded ad dismissed");
            // The next load does not wait for the outcome, as it touches neither the flag nor the
            // callbacks.
            LoadRewardedAd();
            StartRoutine(CheckReward());
            break;
        case clicked: LogDeveloper("Rewarded ad clicked"); break;
        case revenuePaid: LogDeveloper("Rewarded ad revenue paid"); break;
    }
}

Routine MaxAdsManager::CheckReward() {
    co_await WaitSeconds(kRewardCheckSeconds);
    // A copy, so the function being run stays intact if it asks for another video and thereby
    // replaces the fields.
    const RewardedVieoResponse respond = rvRewardReceived ? rvSuccessResponse : rvFailureResponse;
    if (respond) respond(rvRewardReceived ? "Reward Received!" : "Rewarded Video Closed Early!");
    rvRewardReceived = false;
}

}  // namespace AdsMediation
}  // namespace ember
