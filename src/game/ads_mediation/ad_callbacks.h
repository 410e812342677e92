#pragma once

#include <functional>
#include <string>

namespace ember {
inline namespace AdsMediation {

/// Hears how a rewarded video ended, as a short text for the player.
using RewardedVieoResponse = std::function<void(const std::string& responseMsg)>;

/// Runs when an interstitial is over. It may be empty.
using AdEndAction = std::function<void()>;

}  // namespace AdsMediation
}  // namespace ember
