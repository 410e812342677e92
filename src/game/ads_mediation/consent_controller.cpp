/*
 * Asks the platform about consent, shows its form if needed and reports the result through one
 * completion. The information is updated first; an error or a sufficient status ends the process
 * there, and otherwise the form's dismissal does. Each platform answer also refreshes the privacy
 * button, whose press opens the options form and may then start the adverts.
 */
#include "game/ads_mediation/consent_controller.h"

#include "engine/log.h"
#include "engine/ui/button.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/ads_mediation/main_loop.h"
#include "services/consent_platform.h"

namespace ember {
inline namespace AdsMediation {

bool GoogleMobileAdsConsentController::CanRequestAds() const {
    const ConsentStatus status = platform->Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

void GoogleMobileAdsConsentController::GatherConsent(Completion onComplete) {
    const ConsentRequestParameters parameters{.tagForUnderAgeOfConsent = false,
                                              .debugGeography = DebugGeography::disabled};
    // The button is refreshed before the result is looked at, so it follows the platform after an
    // error as well. Each of the three paths below leads to `onComplete` once: now with an error,
    // now without one, or later through AfterForm.
    platform->Update(parameters, OnMainLoop(*this, [this, onComplete](const std::optional<ServiceError>& error) {
                         UpdatePrivacyButton();
                         LogDeveloper("Consent Update Response Received");
                         if (error) return onComplete(error->message);
                         if (CanRequestAds()) return onComplete(std::nullopt);
                         platform->LoadAndShowFormIfRequired(AfterForm(onComplete));
                     }));
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    LogDeveloper("Showing privacy options form.");
    platform->ShowPrivacyOptionsForm(AfterForm(std::move(onComplete)));
}

ConsentPlatform::Completion GoogleMobileAdsConsentController::AfterForm(Completion onComplete) {
    return OnMainLoop(*this, [this, onComplete](const std::optional<ServiceError>& error) {
        UpdatePrivacyButton();
        onComplete(error ? std::optional(error->message) : std::nullopt);
    });
}

void GoogleMobileAdsConsentController::UpdatePrivacyButton() {
    // The gate can get an answer while no menu has handed it a button.
    if (!_privacyButton) return;
    _privacyButton->interactable = platform->PrivacyOptionsRequirement() == PrivacyOptionsRequirementStatus::Required;
}

void PrivacyOptionsButton::OnStart() {
    // The manager fills in `consentController` in its OnCreate, so that must have run before this.
    const Ref<GoogleMobileAdsConsentController> gate = AdsMediationManager::instance->consentController;
    gate->_privacyButton = Object().Get<Button>();
    gate->UpdatePrivacyButton();
    // The listener holds the gate rather than this component, because the form's answer may arrive
    // after the menu is gone.
    gate->_privacyButton->AddListener([gate] {
        gate->ShowPrivacyOptionsForm([gate](const std::optional<std::string>& error) {
            if (error) LogError("Failed to show the privacy options: {}", *error);
            // A player who has changed their mind need not wait for the next load of the menu.
            if (gate->CanRequestAds()) AdsMediationManager::instance->InitializeAds();
        });
    });
}

}  // namespace AdsMediation
}  // namespace ember
