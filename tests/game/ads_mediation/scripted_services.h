/*
 * Records each request that the advert code makes and keeps the callbacks that came with it, so
 * that a test decides when, and whether, an answer arrives. Completions are appended in the order
 * of the calls, which makes the first element the oldest request. Nothing is removed once it has
 * been answered, so a test can also run a completion late or twice.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "services/attribution.h"
#include "services/consent_platform.h"
#include "services/first_ad_network.h"
#include "services/second_ad_network.h"

/// Outside services that do nothing of their own accord: they note what they are asked, and the test answers.
namespace ember {

// An advert for a single use: once shown or destroyed it can never be shown again. Show only
// stores the reward callback, and the test runs grantReward to play a video watched to its end.
struct ScriptedAd final : FullScreenAd {
    void SetEvents(AdEvents handlers) override { events = std::move(handlers); }
    bool CanShow() const override { return !wasShown && !wasDestroyed; }
    void Show(std::function<void()> rewarded) override {
        wasShown = true;
        grantReward = std::move(rewarded);
    }
    void Destroy() override { wasDestroyed = true; }

    AdEvents events;
    std::function<void()> grantReward;
    bool wasShown = false;
    bool wasDestroyed = false;
};

struct ScriptedFirstNetwork final : FirstAdNetwork {
    void Initialize(std::function<void()> done) override { starts.push_back(done); }
    // Interstitial and rewarded loads share one map, so only the unit name tells them apart.
    void LoadInterstitial(const std::string& unit, LoadCompletion done) override { loads[unit].push_back(done); }
    void LoadRewarded(const std::string& unit, LoadCompletion done) override { loads[unit].push_back(done); }
    std::unique_ptr<BannerView> CreateBanner(const std::string&) override { return nullptr; }

    std::vector<std::function<void()>> starts;
    std::map<std::string, std::vector<LoadCompletion>> loads;
};

struct ScriptedSecondNetwork final : SecondAdNetwork {
    // Initialize does nothing; start-up is complete when the test runs a handler from here.
    void SubscribeInitialized(std::function<void()> handler) override { starts.push_back(handler); }
    void SetSdkKey(const std::string& sdkKey) override { key = sdkKey; }
    void Initialize() override {}
    void Subscribe(AdFormat format, std::function<void(const AdUnitEvent&)> handler) override {
        // One handler is kept for each format, and a later subscription replaces the earlier.
        handlers[format] = handler;
    }
    // Loading is only counted. A unit becomes ready when the test raises its loaded event, and
    // showing it uses that up.
    void Load(AdFormat, const std::string& unit) override { ++loads[unit]; }
    bool IsReady(AdFormat, const std::string& unit) const override { return ready.contains(unit); }
    void Show(AdFormat, const std::string& unit) override {
        ready.erase(unit);
        ++shows;
    }

    // Readiness is noted before the handler runs, so a handler that asks IsReady at once gets
    // true. For example, Raise("inter", loaded) makes "inter" ready and then calls the
    // interstitial handler. That format must have been subscribed to, or at() throws.
    void Raise(const std::string& unit, AdUnitEvent::Type type) {
        if (type == AdUnitEvent::Type::loaded) ready.insert(unit);
        handlers.at(unit == "video" ? AdFormat::rewarded : AdFormat::interstitial)({type, unit});
    }

    std::string key;
    std::vector<std::function<void()>> starts;
    std::map<AdFormat, std::function<void(const AdUnitEvent&)>> handlers;
    std::map<std::string, int> loads;
    std::set<std::string> ready;
    int shows = 0;
};

struct ScriptedConsent final : ConsentPlatform {
    ConsentStatus Status() const override { return status; }
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override { return privacyOptions; }
    void Update(const ConsentRequestParameters&, Completion done) override { updates.push_back(done); }
    // Both kinds of form land in the same list, so a test tells them apart by their order.
    void LoadAndShowFormIfRequired(Completion dismissed) override { forms.push_back(dismissed); }
    void ShowPrivacyOptionsForm(Completion dismissed) override { forms.push_back(dismissed); }

    ConsentStatus status = ConsentStatus::Obtained;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
    std::vector<Completion> updates;
    std::vector<Completion> forms;
};

struct ScriptedAttribution final : Attribution {
    void UseInstance(const std::string& instanceKey) override { key = instanceKey; }
    void SetAppStoreType(AppStoreType) override {}
    void Connect() override { ++connects; }
    // This call has no unit, so a fixed text marks its place among the units in the list.
    void SubscribeSecondNetworkImpressions() override { subscriptions.push_back("second network"); }
    void SubscribeInterstitialImpressions(FullScreenAd&, const std::string& unit) override {
        subscriptions.push_back(unit);
    }
    void SubscribeRewardedImpressions(FullScreenAd&, const std::string& unit) override {
        subscriptions.push_back(unit);
    }
    void SendEvent(const std::string&) override {}

    std::string key;
    int connects = 0;
    std::vector<std::string> subscriptions;
};

}  // namespace ember
