#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace ember {

class Button;
class ConsentPlatform;
struct ServiceError;

inline namespace AdsMediation {

/// The gate before both advert networks: finds out whether the player's consent is needed and present.
class GoogleMobileAdsConsentController final : public Component {
public:
    /// Called once, on the main loop, with an error text or none.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    ConsentPlatform* platform = nullptr;
    Ref<Button> _privacyButton;  ///< May be absent.

    bool CanRequestAds() const;
    /// Updates the consent information and shows the form if one is needed.
    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    /// Lets the button be pressed exactly when the platform requires privacy options.
    void UpdatePrivacyButton();

private:
    /// What to do when a form has been dismissed.
    std::function<void(std::optional<ServiceError>)> AfterForm(Completion onComplete);
};

/// Makes the button on its object the privacy-options button. The gate outlives the menu, so each load of the menu
/// hands it the new button through this.
class PrivacyOptionsButton final : public Component {
public:
    void OnStart() override;
};

}  // namespace AdsMediation
}  // namespace ember
