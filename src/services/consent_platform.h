#pragma once

#include <functional>
#include <optional>

#include "services/service_error.h"

namespace ember {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class DebugGeography { disabled };

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::disabled;
};

/// Asks for the player's consent to adverts and keeps the answer across runs.
class ConsentPlatform {
public:
    /// Called once, on a thread of the platform's own.
    using Completion = std::function<void(std::optional<ServiceError>)>;

    virtual ~ConsentPlatform() = default;

    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const = 0;

    virtual void Update(const ConsentRequestParameters& parameters, Completion done) = 0;
    virtual void LoadAndShowFormIfRequired(Completion dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Completion dismissed) = 0;
};

}  // namespace ember
