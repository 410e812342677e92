/*
 * Keeps full-screen adverts loaded through the first network and passes their events back to the
 * game. A request destroys the old advert, a successful load stores the new one with its handlers,
 * and closing it or failing to show it leads to the next request, so the cycle keeps itself going.
 * Handlers given to the network go through OnMainLoop and so change the fields on the main loop.
 * Both interstitials share one path and differ by an InterstitialKind; the rewarded video has its
 * own, which settles the outcome shortly after the close.
 */
#include "game/ads_mediation/ad_mob_controller.h"

#include "engine/log.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/ads_mediation/main_loop.h"
#include "game/ads_mediation/tenjin_manager.h"

namespace ember {
inline namespace AdsMediation {

/// All in which the two interstitials differ. The references are to the adapter's own fields.
struct AdMobController::InterstitialKind {
    std::string_view name;
    const std::string& unit;
    std::shared_ptr<FullScreenAd>& ad;
    int& retryAttempt;
    bool hasEndAction;
};

void AdMobController::StartNetwork() {
    network->Initialize(OnMainLoop(*this, [this] {
        isInitialized = true;
        LogDeveloper("Admob Initialization Complete");
        RequestAndLoadStaticInterstitialAd();
        RequestAndLoadRewardedAd();
        RequestAndLoadInterstitialAd();
    }));
}

// The handlers run long after this call and keep `subject` and `what` as views, not as copies of
// the text. Both must therefore outlive the handlers, as the literals passed here do.
AdEvents AdMobController::LoggedEvents(std::string_view subject) {
    const auto logged = [&](std::string_view what) {
        return OnMainLoop(*this, [subject, what] { LogDeveloper("{} {}", subject, what); });
    };
    // Takes the event's argument, which OnMainLoop copies into the posted call, so the value is
    // still there in the next frame.
    const auto logPaid = [subject](const AdValue& value) {
        LogDeveloper("{} received a paid event. (currency: {}, value: {}", subject, value.currencyCode, value.amount);
    };
    return {.opened = logged("opening."),
            .closed = logged("closed."),
            .impressionRecorded = logged("recorded an impression."),
            .clicked = logged("recorded a click."),
            .paid = OnMainLoop(*this, logPaid)};
}

// Interstitials

void AdMobController::RequestAndLoadInterstitialAd() {
    Load({"Interstitial ad", androidInterstitialId, interstitialAd, interRetryAttempt, true});
}

void AdMobController::RequestAndLoadStaticInterstitialAd() {
    Load({"Static Interstitial ad", androidStaticInterId, staticInterstitialAd, staticInterRetryAttempt, false});
}

void AdMobController::Load(const InterstitialKind& kind) {
    LogDeveloper("Requesting Admob {}.", kind.name);
    if (kind.unit.empty()) return;
    // The field now stays empty until a load succeeds, so CanShow is false meanwhile and an advert
    // already used is not offered again.
    Destroy(kind.ad);
    // `kind` is captured by value because the callers pass a temporary. Its reference members
    // still lead to the adapter's fields, so the handler fills the right advert and raises the
    // right counter.
    const auto loaded = [this, kind](const std::shared_ptr<FullScreenAd>& ad,
                                     const std::optional<ServiceError>& error) {
        // A missing advert counts as a failure even when no error comes with it.
        if (error || !ad) {
            LogDeveloper("{} failed to load{}", kind.name, error ? " with error: " + error->message : ".");
            // As a success leaves the counter alone, three failures, a success and a fourth
            // failure wait 2, 4, 8 and then 16 seconds.
            return CallAfter(CountFailure(kind.retryAttempt), [this, kind] { Load(kind); });
        }
        LogDeveloper("{} loaded.", kind.name);
        kind.ad = ad;
        ad->SetEvents(InterstitialEvents(kind));
        TenjinManager::instance->SubscribeAdmobInterstitialImppression(*ad, kind.unit);
    };
    network->LoadInterstitial(kind.unit, OnMainLoop(*this, loaded));
}

AdEvents AdMobController::InterstitialEvents(const InterstitialKind& kind) {
    AdEvents events = LoggedEvents("Interstitial ad");
    // Replaces the handler that only logs. The next load and the new cool-down are started first,
    // so the end action, which is the game's own code, finds both in place.
    events.closed = OnMainLoop(*this, [this, kind] {
        LogDeveloper("Interstitial ad closed.");
        Load(kind);
        AdsMediationManager::instance->ResetInterstitialTimer();
        if (kind.hasEndAction) EndInterstitial();
    });
    events.failed = OnMainLoop(*this, [this, kind](const ServiceError& error) {
        LogDeveloper("Interstitial ad failed to show with error: {}", error.message);
        Load(kind);
        // The end action must run here too, or a game waiting for it would not go on. The static
        // interstitial leaves it alone, since the stored action belongs to the other one.
        if (kind.hasEndAction) EndInterstitial();
    });
    return events;
}

void AdMobController::ShowInterstitialAd(AdEndAction endAction) {
    if (CanShow(interstitialAd)) {
        // Stored before the show, because the close and failure handlers take it from the field.
        interstitialEndAction = std::move(endAction);
        interstitialAd->Show({});
    } else if (endAction) {
        endAction();
    }
}

void AdMobController::ShowStaticInterstitialAd() {
    if (CanShow(staticInterstitialAd)) staticInterstitialAd->Show({});
}

// The rewarded video

void AdMobController::RequestAndLoadRewardedAd() {
    if (androidRewardedVideoId.empty()) return;
    DestroyRewardedAd();
    const auto loaded = [this](const std::shared_ptr<FullScreenAd>& ad, const std::optional<ServiceError>& error) {
        if (error) {
            LogDeveloper("Rewarded ad failed to load with error: ");
            LogDeveloper("{}--{}", error->message, error->code);
        }
        if (error || !ad) return CallAfter(CountFailure(rvRetryAttempt), &AdMobController::RequestAndLoadRewardedAd);
        LogDeveloper("Rewarded ad loaded.");
        rewardedAd = ad;
        ad->SetEvents(RewardedEvents());
        TenjinManager::instance->SubscribeAdmobRewardedVideoImpression(*ad, androidRewardedVideoId);
    };
    network->LoadRewarded(androidRewardedVideoId, OnMainLoop(*this, loaded));
}

AdEvents AdMobController::RewardedEvents() {
    AdEvents events = LoggedEvents("Rewarded ad");
    events.closed = OnMainLoop(*this, [this] {
        LogDeveloper("Rewarded ad closed.");
        // The reward may still be on its way, so neither the answer nor the reload happens here;
        // CheckReward does both.
        StartRoutine(CheckReward());
        AdsMediationManager::instance->ResetInterstitialTimer();
    });
    events.failed = OnMainLoop(*this, [this](const ServiceError&) {
        LogDeveloper("Rewarded ad failed to show with error: ");
        // Answers at once, as the delayed check is started by a close alone.
        if (rvFailEvent) rvFailEvent("Failed To Show Ad!");
        RequestAndLoadRewardedAd();
    });
    return events;
}

void AdMobController::ShowRewardedAd(RewardedVieoResponse successAction, RewardedVieoResponse failureAction) {
    // Both are stored before the readiness test, for the last branch answers through the field.
    // The flag is cleared so that an earlier reward cannot count for this video.
    rvSuccessEvent = std::move(successAction);
    rvFailEvent = std::move(failureAction);
    rvRewardReceived = false;
    if (CanShow(rewardedAd)) {
        rewardedAd->Show(OnMainLoop(*this, [this] {
            LogDeveloper("Reward Granted!");
            rvRewardReceived = true;
        }));
    } else if (rvFailEvent) {
        rvFailEvent("Failed To Load Ad!");
    }
}

Routine AdMobController::CheckReward() {
    co_await WaitSeconds(kRewardCheckSeconds);
    LogDeveloper("Checking Reward Earned");
    // Read after the wait, so a reward reported within that time still selects the success
    // callback.
    const RewardedVieoResponse respond = rvRewardReceived ? rvSuccessEvent : rvFailEvent;
    if (respond) respond(rvRewardReceived ? "Reward Earned!" : "Reward Failed!");
    rvRewardReceived = false;
    rvSuccessEvent = nullptr;
    rvFailEvent = nullptr;
    RequestAndLoadRewardedAd();
}

// The banner

void AdMobController::RequestBannerAd() {
    LogDeveloper("Requesting Admob Banner ad.");
    if (androidBannerId.empty()) return;
    DestroyBannerAd();
    bannerView = network->CreateBanner(androidBannerId);
    AdEvents events = LoggedEvents("Banner ad");
    // A failed banner is only logged; unlike the other kinds, it is not put on a retry timer.
    events.failed = OnMainLoop(
        *this, [](const ServiceError& error) { LogDeveloper("Banner Failed to loaad with error {}", error.message); });
    bannerView->Load(std::move(events), OnMainLoop(*this, [] { LogDeveloper("Banner Ad Loaded"); }));
}

}  // namespace AdsMediation
}  // namespace ember
