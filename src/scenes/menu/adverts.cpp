/*
 * Creates the attribution reporter and the advert managers, and gives each the platform service it
 * works through. Identifiers come from the configuration table, while the pause between adverts
 * comes from the tuning table. The reporter has an object to itself; the mediation manager, the
 * consent controller and both networks share one, so they can be reached from one another's
 * object.
 */
#include "scenes/menu/adverts.h"

#include "engine/scene/scene.h"
#include "engine/storage/data_table.h"
#include "game/ads_mediation/ad_mob_controller.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/ads_mediation/consent_controller.h"
#include "game/ads_mediation/max_ads_manager.h"
#include "game/ads_mediation/tenjin_manager.h"
#include "services/services.h"

namespace ember {

void BuildAdverts(Scene& scene, const Services& services) {
    const DataTable config = DataTable::Load("config.toml");

    auto& reporter = scene.AddObject("Attribution").Add<TenjinManager>();
    reporter.service = services.attribution;
    reporter.tenjinAndroidKey = config.String("attribution.key");

    SceneObject& adverts = scene.AddObject("Adverts");
    adverts.Add<AdsMediationManager>().interstitialAdDelay =
        DataTable::Load("tuning.toml").Float("adverts.cool_down_seconds");
    adverts.Add<GoogleMobileAdsConsentController>().platform = services.consent;

    auto& first = adverts.Add<AdMobController>();
    first.network = services.firstNetwork;
    first.androidInterstitialId = config.String("first_network.interstitial_unit");
    // This field is filled from the timed interstitial entry, despite its name. The second network
    // has no such unit, but takes an SDK key.
    first.androidStaticInterId = config.String("first_network.timed_interstitial_unit");
    first.androidRewardedVideoId = config.String("first_network.rewarded_unit");

    auto& second = adverts.Add<MaxAdsManager>();
    second.network = services.secondNetwork;
    second.MaxSdkKey = config.String("second_network.sdk_key");
    second.androidInterstitialAdUnitId = config.String("second_network.interstitial_unit");
    second.androidRewardedAdUnitId = config.String("second_network.rewarded_unit");
}

}  // namespace ember
