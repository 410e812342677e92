#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

class Attribution;
class FullScreenAd;

/// Reports the install and the adverts' impressions to the attribution service. It lives for the whole run.
class TenjinManager final : public Component {
public:
    static inline Ref<TenjinManager> instance;

    Attribution* service = nullptr;
    std::string tenjinAndroidKey;
    std::string tenjinKey;  ///< The key in use.

    void OnCreate() override;
    void OnPause(bool paused) override;

    void TenjinConnect();
    void SubscibeApplovinImpressions();
    void SubscribeAdmobInterstitialImppression(FullScreenAd& inter, const std::string& adUnitId);
    void SubscribeAdmobRewardedVideoImpression(FullScreenAd& rv, const std::string& adUnitId);
    void CallTenjinEvent(const std::string& eventName);
};

}  // namespace ember
