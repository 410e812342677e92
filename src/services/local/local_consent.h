#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/storage/settings_store.h"
#include "services/consent_platform.h"

namespace ember {

class SceneObject;

/// Asks the player once and keeps the answer in consent.json in the data folder. A decline leaves the status at
/// Required, and only the privacy options ask again.
class LocalConsent final : public ConsentPlatform {
public:
    explicit LocalConsent(const std::string& dataPath) : store_(dataPath + "consent.json") {}

    ConsentStatus Status() const override;
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override {
        return PrivacyOptionsRequirementStatus::Required;
    }

    void Update(const ConsentRequestParameters& parameters, Completion done) override;
    void LoadAndShowFormIfRequired(Completion dismissed) override;
    void ShowPrivacyOptionsForm(Completion dismissed) override;

private:
    SettingsStore store_;
    Ref<SceneObject> form_;
};

}  // namespace ember
