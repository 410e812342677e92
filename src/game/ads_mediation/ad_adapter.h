#pragma once

#include "engine/scene/component.h"
#include "game/ads_mediation/ad_callbacks.h"

namespace ember {
inline namespace AdsMediation {

/// What the adapters of the two advert networks have in common. Only AdsMediationManager drives them.
class AdAdapter : public Component {
public:
    /// The network has finished starting. Until then nothing is ready to show.
    bool isInitialized = false;

    /// Starts the network, once however often it is asked.
    void InitializeAds();

protected:
    /// A network may report the reward just after the close, so the outcome is decided this much later.
    static constexpr float kRewardCheckSeconds = 0.1f;

    virtual void StartNetwork() = 0;

    /// Counts a failed load and gives the seconds until the next try: 2, 4, 8 and so on up to 128.
    static float CountFailure(int& retryAttempt);
    /// Runs the end action, if there is one, and forgets it.
    void EndInterstitial();

    AdEndAction interstitialEndAction;
    bool rvRewardReceived = false;

private:
    bool wasAskedToStart_ = false;
};

}  // namespace AdsMediation
}  // namespace ember
