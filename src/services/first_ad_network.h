#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/service_error.h"

namespace ember {

struct AdValue {
    std::string currencyCode;
    std::int64_t amount = 0;
};

/// What happens to one advert. Every handler must be set.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void(AdValue)> paid;
    /// A full-screen advert failed to show, or a banner failed to load.
    std::function<void(ServiceError)> failed;
};

/// A loaded interstitial or rewarded video, good for one showing.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual bool CanShow() const = 0;
    /// Only a rewarded video takes and calls `rewarded`.
    virtual void Show(std::function<void()> rewarded) = 0;
    virtual void Destroy() = 0;
};

/// A strip of the standard banner size at the top of the screen.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(AdEvents events, std::function<void()> loaded) = 0;
    virtual void Destroy() = 0;
};

/// An advert network that hands out one object for each advert. It calls every completion and handler on a thread
/// of its own.
class FirstAdNetwork {
public:
    /// Receives the advert, an error, or neither.
    using LoadCompletion = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<ServiceError>)>;

    virtual ~FirstAdNetwork() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, LoadCompletion done) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadCompletion done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;
};

}  // namespace ember
