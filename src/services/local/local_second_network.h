/*
 * Declares the placeholder network and the state that its calls share: who listens, and which
 * units are loaded. The AdvertScreen is borrowed and must outlive this object, whose own address
 * is captured in callbacks given to that screen.
 */
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "services/second_ad_network.h"

namespace ember {

class AdvertScreen;

/// Serves placeholders, and delivers its events in the next frame.
class LocalSecondNetwork final : public SecondAdNetwork {
public:
    using Handler = std::function<void(const AdUnitEvent&)>;

    explicit LocalSecondNetwork(AdvertScreen& screen) : screen_(screen) {}

    void SubscribeInitialized(std::function<void()> handler) override { initializedHandlers_.push_back(handler); }
    void SetSdkKey(const std::string&) override {}
    void Initialize() override;

    void Subscribe(AdFormat format, Handler handler) override { handlers_.emplace_back(format, handler); }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

private:
    void Raise(AdFormat format, const AdUnitEvent& event) const;

    AdvertScreen& screen_;
    // Initialize posts to those present at that moment, so subscribe before calling it.
    std::vector<std::function<void()>> initializedHandlers_;
    std::vector<std::pair<AdFormat, Handler>> handlers_;
    // Keyed by format and unit: an id loaded as an interstitial is not ready as a rewarded advert.
    // Loading it twice leaves one entry, good for one show.
    std::set<std::pair<AdFormat, std::string>> loadedUnits_;
};

}  // namespace ember
