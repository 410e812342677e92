/*
 * Sets up the adverts in a scene: an attribution reporter on an object of its own, and the
 * mediation manager, consent controller and two network managers side by side on another, wired to
 * the given services.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/ads_mediation/ad_mob_controller.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/ads_mediation/consent_controller.h"
#include "game/ads_mediation/max_ads_manager.h"
#include "game/ads_mediation/tenjin_manager.h"
#include "services/services.h"

namespace ember {

constexpr float kAdvertCoolDown = 10;

/// The advert and attribution objects, with ad units that the tests can tell apart.
inline void AddAdvertObjects(Scene& scene, const Services& services, const std::string& staticUnit = "static") {
    auto& reporter = scene.AddObject("Attribution").Add<TenjinManager>();
    reporter.service = services.attribution;
    reporter.tenjinAndroidKey = "attribution key";
    SceneObject& object = scene.AddObject("Adverts");
    object.Add<AdsMediationManager>().interstitialAdDelay = kAdvertCoolDown;
    object.Add<GoogleMobileAdsConsentController>().platform = services.consent;
    auto& admob = object.Add<AdMobController>();
    admob.network = services.firstNetwork;
    admob.androidInterstitialId = "inter";
    admob.androidStaticInterId = staticUnit;
    admob.androidRewardedVideoId = "video";
    auto& max = object.Add<MaxAdsManager>();
    max.network = services.secondNetwork;
    max.MaxSdkKey = "sdk key";
    max.androidInterstitialAdUnitId = "inter";
    // Both networks use the same unit names, so a test tells them apart by the network object.
    // ScriptedSecondNetwork::Raise takes this very name to mean a rewarded advert, so the two must
    // change together.
    max.androidRewardedAdUnitId = "video";
}

}  // namespace ember
