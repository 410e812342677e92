#pragma once

#include <string>

#include "game/ads_mediation/ad_adapter.h"

namespace ember {

struct AdUnitEvent;
class SecondAdNetwork;

inline namespace AdsMediation {

/// The second network's adapter, which is asked first. It keeps an interstitial and a rewarded video loaded.
class MaxAdsManager final : public AdAdapter {
public:
    SecondAdNetwork* network = nullptr;
    std::string MaxSdkKey;
    /// The ad units. An empty one switches its kind off; one left at its default never loads.
    std::string androidInterstitialAdUnitId = "ENTER_ANDROID_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string androidStaticInterstitialAdUnitId = "ENTER_ANDROID_INTERSTITIAL_AD_UNIT_ID_HERE";
    std::string androidRewardedAdUnitId = "ENTER_ANDROID_REWARD_AD_UNIT_ID_HERE";

    void OnCreate() override;

    bool IsInterstitialLoaded() const;
    void ShowInterstitial(AdEndAction endAction);
    bool CanShowRewardedVideo() const;
    void ShowRewardedAd(RewardedVieoResponse success, RewardedVieoResponse failure);

private:
    void StartNetwork() override;
    void OnSdkInitialized();

    void LoadInterstitial();
    void LoadStaticInterstitial();
    void OnInterstitialEvent(const AdUnitEvent& event);

    void LoadRewardedAd();
    void OnRewardedEvent(const AdUnitEvent& event);
    Routine CheckReward();

    /// The units in use.
    std::string InterstitialAdUnitId;
    std::string StaticInterstitialId;
    std::string RewardedAdUnitId;
    RewardedVieoResponse rvSuccessResponse;
    RewardedVieoResponse rvFailureResponse;
    /// Failed loads in a row.
    int interstitialRetryAttempt = 0;
    int staticInterstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
};

}  // namespace AdsMediation
}  // namespace ember
