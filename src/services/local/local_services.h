#pragma once

#include <string>

#include "services/local/advert_screen.h"
#include "services/local/local_consent.h"
#include "services/local/local_first_network.h"
#include "services/local/local_reporting.h"
#include "services/local/local_second_network.h"
#include "services/services.h"

namespace ember {

/// Stand-ins for all five outside services; nothing leaves the machine. One set serves one run: make it before the
/// application and keep it until that is gone.
class LocalServices {
public:
    /// `dataPath` ends in a slash.
    explicit LocalServices(const std::string& dataPath)
        : analytics_(dataPath), attribution_(dataPath), consent_(dataPath) {}
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    Services Get() { return {&firstNetwork_, &secondNetwork_, &consent_, &attribution_, &analytics_}; }

private:
    LocalAnalytics analytics_;
    LocalAttribution attribution_;
    LocalConsent consent_;
    AdvertScreen screen_{consent_};
    LocalFirstNetwork firstNetwork_{screen_};
    LocalSecondNetwork secondNetwork_{screen_};
};

}  // namespace ember
