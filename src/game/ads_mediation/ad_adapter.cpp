/*
 * Starts a network at most once, spaces out retries after failed loads and runs the pending end
 * action.
 */
#include "game/ads_mediation/ad_adapter.h"

#include <algorithm>
#include <utility>

namespace ember {
inline namespace AdsMediation {
namespace {

constexpr int kMaxRetryDoublings = 7;

}  // namespace

void AdAdapter::InitializeAds() {
    if (!std::exchange(wasAskedToStart_, true)) StartNetwork();
}

float AdAdapter::CountFailure(int& retryAttempt) {
    return static_cast<float>(1 << std::min(++retryAttempt, kMaxRetryDoublings));
}

void AdAdapter::EndInterstitial() {
    // Emptied before the call, so an end action may store a successor.
    if (const AdEndAction action = std::exchange(interstitialEndAction, {})) action();
}

}  // namespace AdsMediation
}  // namespace ember
