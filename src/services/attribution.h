#pragma once

#include <string>

namespace ember {

class FullScreenAd;

enum class AppStoreType { googlePlay };

/// Ties installs and advert revenue to the campaigns that brought them. It never answers.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// Selects the service's instance for the game's key; the other operations act on it.
    virtual void UseInstance(const std::string& key) = 0;
    virtual void SetAppStoreType(AppStoreType type) = 0;
    virtual void Connect() = 0;

    virtual void SubscribeSecondNetworkImpressions() = 0;
    virtual void SubscribeInterstitialImpressions(FullScreenAd& ad, const std::string& adUnitId) = 0;
    virtual void SubscribeRewardedImpressions(FullScreenAd& ad, const std::string& adUnitId) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

}  // namespace ember
