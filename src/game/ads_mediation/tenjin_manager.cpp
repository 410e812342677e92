/*
 * Each connection and each impression subscription passes through TenjinConnect, which hands the
 * service the key and the store type before connecting. CallTenjinEvent does not connect by itself
 * and relies on an earlier call.
 */
#include "game/ads_mediation/tenjin_manager.h"

#include "game/core/singleton.h"
#include "services/attribution.h"

namespace ember {

void TenjinManager::OnCreate() {
    // Only the object whose claim succeeds copies its key. The connection goes through the shared
    // instance, whichever object is being created.
    if (ClaimInstanceForRun(*this)) tenjinKey = tenjinAndroidKey;
    instance->TenjinConnect();
}

void TenjinManager::OnPause(bool paused) {
    if (!paused) TenjinConnect();
}

void TenjinManager::TenjinConnect() {
    service->UseInstance(tenjinKey);
    service->SetAppStoreType(AppStoreType::googlePlay);
    service->Connect();
}

void TenjinManager::SubscibeApplovinImpressions() {
    TenjinConnect();
    service->SubscribeSecondNetworkImpressions();
}

void TenjinManager::SubscribeAdmobInterstitialImppression(FullScreenAd& inter, const std::string& adUnitId) {
    TenjinConnect();
    service->SubscribeInterstitialImpressions(inter, adUnitId);
}

void TenjinManager::SubscribeAdmobRewardedVideoImpression(FullScreenAd& rv, const std::string& adUnitId) {
    TenjinConnect();
    service->SubscribeRewardedImpressions(rv, adUnitId);
}

void TenjinManager::CallTenjinEvent(const std::string& eventName) {
    service->SendEvent(eventName);
}

}  // namespace ember
