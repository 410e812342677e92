#pragma once

#include <functional>
#include <string>

namespace ember {

enum class AdFormat { interstitial, rewarded };

struct AdUnitEvent {
    enum class Type { loaded, loadFailed, displayFailed, displayed, clicked, receivedReward, hidden, revenuePaid };

    Type type;
    std::string adUnitId;
    std::string errorCode;  ///< The code's name, for the two failures.
};

/// An advert network that is addressed by ad unit. It delivers its events on the main loop, never from inside one of
/// these calls; a port whose events arrive elsewhere hands them over first.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void SubscribeInitialized(std::function<void()> handler) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;

    /// The handler hears of every unit of the format.
    virtual void Subscribe(AdFormat format, std::function<void(const AdUnitEvent&)> handler) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
};

}  // namespace ember
