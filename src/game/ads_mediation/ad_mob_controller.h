#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/ads_mediation/ad_adapter.h"
#include "services/first_ad_network.h"

namespace ember {
inline namespace AdsMediation {

/// The first network's adapter. It keeps an interstitial, a static interstitial and a rewarded video loaded.
class AdMobController final : public AdAdapter {
public:
    FirstAdNetwork* network = nullptr;
    /// The ad units. An empty one switches its kind off.
    std::string androidInterstitialId;
    std::string androidStaticInterId;
    std::string androidRewardedVideoId;
    std::string androidBannerId;

    bool IsInterstitialLoaded() const { return isInitialized && CanShow(interstitialAd); }
    bool IsStaticInterstitialLoaded() const { return isInitialized && CanShow(staticInterstitialAd); }
    bool CanShowRewaredVideo() const { return isInitialized && CanShow(rewardedAd); }

    void ShowInterstitialAd(AdEndAction endAction);
    void ShowStaticInterstitialAd();
    void ShowRewardedAd(RewardedVieoResponse successAction, RewardedVieoResponse failureAction);

    void RequestAndLoadInterstitialAd();
    void RequestAndLoadStaticInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestBannerAd();

    void DestroyInterstitialAd() { Destroy(interstitialAd); }
    void DestroyStaticInterstitialAd() { Destroy(staticInterstitialAd); }
    void DestroyRewardedAd() { Destroy(rewardedAd); }
    void DestroyBannerAd() { Destroy(bannerView); }

private:
    struct InterstitialKind;

    static bool CanShow(const std::shared_ptr<FullScreenAd>& ad) { return ad && ad->CanShow(); }

    template <class Pointer>
    static void Destroy(Pointer& ad) {
        if (ad) ad->Destroy();
        ad.reset();
    }

    void StartNetwork() override;
    void Load(const InterstitialKind& kind);
    AdEvents InterstitialEvents(const InterstitialKind& kind);
    AdEvents RewardedEvents();
    /// Handlers that only write to the log, about an advert called `subject`. `failed` is left to the caller.
    AdEvents LoggedEvents(std::string_view subject);
    Routine CheckReward();

    std::shared_ptr<FullScreenAd> interstitialAd;
    std::shared_ptr<FullScreenAd> staticInterstitialAd;
    std::shared_ptr<FullScreenAd> rewardedAd;
    std::unique_ptr<BannerView> bannerView;
    RewardedVieoResponse rvSuccessEvent;
    RewardedVieoResponse rvFailEvent;
    /// Failed loads in the whole run: a successful load does not reset them.
    int interRetryAttempt = 0;
    int staticInterRetryAttempt = 0;
    int rvRetryAttempt = 0;
};

}  // namespace AdsMediation
}  // namespace ember
