/*
 * Imitates an advert network that is addressed by ad unit. Load marks a unit as loaded, Show uses
 * that mark up and opens the screen, and both report through Raise, which posts to the
 * application's queue. Handlers therefore run after the call that caused them, not inside it.
 */
#include "services/local/local_second_network.h"

#include "engine/application.h"
#include "services/local/advert_screen.h"

namespace ember {

using enum AdUnitEvent::Type;

void LocalSecondNetwork::Initialize() {
    for (const auto& handler : initializedHandlers_) App().Post(handler);
}

void LocalSecondNetwork::Load(AdFormat format, const std::string& adUnitId) {
    if (!AdvertScreen::Serves(adUnitId)) return Raise(format, {loadFailed, adUnitId, "InvalidAdUnit"});
    loadedUnits_.emplace(format, adUnitId);
    Raise(format, {loaded, adUnitId});
}

bool LocalSecondNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    return loadedUnits_.contains({format, adUnitId}) && screen_.IsAvailable();
}

void LocalSecondNetwork::Show(AdFormat format, const std::string& adUnitId) {
    if (!IsReady(format, adUnitId)) return Raise(format, {displayFailed, adUnitId, "NotReady"});
    // One load pays for one show: until the next Load, IsReady is false for this unit.
    loadedUnits_.erase({format, adUnitId});
    const auto raising = [&](AdUnitEvent::Type type) -> std::function<void()> {
        // `adUnitId` is copied, as the screen calls this after Show has returned and the caller's
        // string may be gone.
        return [this, format, type, adUnitId] { Raise(format, {type, adUnitId}); };
    };
    screen_.Show(format == AdFormat::rewarded ? raising(receivedReward) : nullptr, raising(hidden));
    Raise(format, {displayed, adUnitId});
}

void LocalSecondNetwork::Raise(AdFormat format, const AdUnitEvent& event) const {
    for (const auto& [subscribedFormat, handler] : handlers_) {
        // bind_front copies both handler and event, so the posted call does not depend on the
        // caller's temporary event.
        if (subscribedFormat == format) App().Post(std::bind_front(handler, event));
    }
}

}  // namespace ember
