#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/ref.h"

namespace ember {

class ConsentPlatform;
class SceneObject;

/// The one screen that both stand-in networks show their placeholders on.
class AdvertScreen {
public:
    explicit AdvertScreen(const ConsentPlatform& consent) : consent_(consent) {}

    /// Any ad unit is served, except one that was never filled in.
    static bool Serves(std::string_view adUnitId) { return !adUnitId.empty() && !adUnitId.starts_with("ENTER_"); }

    /// No advert is showing, and the player has not withdrawn their consent.
    bool IsAvailable() const;
    /// `rewarded` is empty for an interstitial.
    void Show(std::function<void()> rewarded, std::function<void()> closed);

private:
    const ConsentPlatform& consent_;
    Ref<SceneObject> card_;
};

}  // namespace ember
