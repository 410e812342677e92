#pragma once

#include "services/analytics.h"
#include "services/attribution.h"
#include "services/local/capped_log.h"

namespace ember {

/// Appends each event to analytics.jsonl in the data folder.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(const std::string& dataPath) : log_(dataPath + "analytics.jsonl") {}

    void LogEvent(std::string_view eventName, std::string_view paramName, int value) override;

private:
    CappedLog log_;
};

/// Appends what it is asked to do to attribution.jsonl in the data folder. The key and the ad units stay out of it.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(const std::string& dataPath) : log_(dataPath + "attribution.jsonl") {}

    void UseInstance(const std::string&) override {}
    void SetAppStoreType(AppStoreType) override {}
    void Connect() override { Record("connect", "install"); }
    void SubscribeSecondNetworkImpressions() override { Record("subscribe", "second network"); }
    void SubscribeInterstitialImpressions(FullScreenAd&, const std::string&) override {
        Record("subscribe", "interstitial");
    }
    void SubscribeRewardedImpressions(FullScreenAd&, const std::string&) override { Record("subscribe", "rewarded"); }
    void SendEvent(const std::string& name) override { Record("send", name); }

private:
    void Record(std::string_view eventName, std::string_view subject);

    CappedLog log_;
};

}  // namespace ember
