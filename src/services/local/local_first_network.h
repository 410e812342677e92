/*
 * Declares the placeholder network, which borrows its AdvertScreen by reference, so the screen
 * must outlive it and every advert it has loaded.
 */
#pragma once

#include "services/first_ad_network.h"

namespace ember {

class AdvertScreen;

/// Serves placeholders, and calls back from another thread. It has no banners.
class LocalFirstNetwork final : public FirstAdNetwork {
public:
    explicit LocalFirstNetwork(AdvertScreen& screen) : screen_(screen) {}

    void Initialize(std::function<void()> done) override;
    // Both formats share one Load and the advert does not record which it is; a reward depends on
    // the callback given to its Show.
    void LoadInterstitial(const std::string& adUnitId, LoadCompletion done) override { Load(adUnitId, done); }
    void LoadRewarded(const std::string& adUnitId, LoadCompletion done) override { Load(adUnitId, done); }
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;

private:
    void Load(const std::string& adUnitId, const LoadCompletion& done);

    AdvertScreen& screen_;
};

}  // namespace ember
