#pragma once

#include "engine/scene/component.h"
#include "game/ads_mediation/ad_callbacks.h"

namespace ember {
inline namespace AdsMediation {

class AdMobController;
class GoogleMobileAdsConsentController;
class MaxAdsManager;

/// The one door through which the game asks for adverts. It starts the networks once consent allows, chooses between
/// them and keeps a cool-down between adverts. Nothing here blocks, and every callback runs on the main loop.
/// The consent gate and both adapters must be on the same object.
class AdsMediationManager final : public Component {
public:
    static inline Ref<AdsMediationManager> instance;

    float interstitialAdDelay = 0;  ///< The cool-down, in seconds of game time.
    float interAdDelayTimer = 0;    ///< What is left of it.
    Ref<GoogleMobileAdsConsentController> consentController;
    Ref<AdMobController> admobAds;
    Ref<MaxAdsManager> maxAds;

    void OnCreate() override;
    void OnFrame(float dt) override;

    /// Does nothing during the cool-down or when no advert is loaded.
    void ShowInterstitial();
    /// Ignores the cool-down. `endAction` runs exactly once: after the advert, or at once when there is none.
    void ShowInterstitialOnPlayButton(AdEndAction endAction);
    bool CanShowStaticInterstitial() const;
    void ShowStaticInterstitial();
    /// Ignores the cool-down. One of the callbacks runs after the video, possibly in a later scene; neither does when
    /// no video is ready.
    void ShowRewardedVideo(RewardedVieoResponse success, RewardedVieoResponse failure);
    void ResetInterstitialTimer() { interAdDelayTimer = interstitialAdDelay; }

    void CheckForConsent();
    void InitializeAds();

private:
    bool IsCoolingDown() const { return interAdDelayTimer > 0; }
    /// False when neither network has one loaded.
    bool TryShowInterstitial(const AdEndAction& endAction);
};

}  // namespace AdsMediation
}  // namespace ember
