/*
 * Plays the part of an advert network with placeholder adverts that an AdvertScreen shows. Load
 * hands out a PlaceholderAd for a unit that the screen serves, and an error for any other. Each
 * advert reports through the events set on it and can be shown once, while a banner fails as soon
 * as it is loaded.
 */
#include "services/local/local_first_network.h"

#include "services/local/advert_screen.h"
#include "services/local/own_thread.h"

namespace ember {
namespace {

// An empty callback stays empty. Wrapped, it would pass for a real one in tests such as `if
// (!rewarded)`, and calling it on the new thread would end the program.
std::function<void()> FromOwnThread(std::function<void()> callback) {
    if (!callback) return {};
    return [callback] { CallFromOwnThread(callback); };
}

class PlaceholderAd final : public FullScreenAd {
public:
    explicit PlaceholderAd(AdvertScreen& screen) : screen_(screen) {}

    void SetEvents(AdEvents events) override { events_ = std::move(events); }
    bool CanShow() const override { return !isSpent_ && screen_.IsAvailable(); }
    void Destroy() override { isSpent_ = true; }

    void Show(std::function<void()> rewarded) override {
        if (!CanShow()) return CallFromOwnThread(events_.failed, ServiceError{.message = "The advert is not ready."});
        // Spent before the screen opens, so a second Show fails in CanShow, even from one of the
        // callbacks below.
        isSpent_ = true;
        screen_.Show(FromOwnThread(std::move(rewarded)), FromOwnThread(events_.closed));
        // Each call waits for its thread, so `opened` has returned before the impression is
        // reported.
        CallFromOwnThread(events_.opened);
        CallFromOwnThread(events_.impressionRecorded);
    }

private:
    AdvertScreen& screen_;
    AdEvents events_;
    bool isSpent_ = false;
};

class EmptyBanner final : public BannerView {
public:
    void Load(AdEvents events, std::function<void()>) override {
        CallFromOwnThread(events.failed, ServiceError{.message = "There are no banners."});
    }
    void Destroy() override {}
};

}  // namespace

void LocalFirstNetwork::Initialize(std::function<void()> done) {
    CallFromOwnThread(done);
}

void LocalFirstNetwork::Load(const std::string& adUnitId, const LoadCompletion& done) {
    if (AdvertScreen::Serves(adUnitId)) {
        CallFromOwnThread(done, std::make_shared<PlaceholderAd>(screen_), std::nullopt);
    } else {
        CallFromOwnThread(done, nullptr, ServiceError{.message = "The ad unit is not valid."});
    }
}

std::unique_ptr<BannerView> LocalFirstNetwork::CreateBanner(const std::string&) {
    return std::make_unique<EmptyBanner>();
}

}  // namespace ember
