/*
 * Stores the player's answer about adverts and puts up the form that asks for it. Callbacks finish
 * before the calling method or the form's handler returns, since CallFromOwnThread joins its
 * thread.
 */
#include "services/local/local_consent.h"

#include "engine/scene/scene_object.h"
#include "services/local/overlays.h"
#include "services/local/own_thread.h"

namespace ember {
namespace {

constexpr std::string_view kAnswerKey = "accepted";
constexpr int kUnanswered = -1;
constexpr int kDeclined = 0;
constexpr int kAccepted = 1;

}  // namespace

ConsentStatus LocalConsent::Status() const {
    return store_.GetInt(kAnswerKey) == kAccepted ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsent::Update(const ConsentRequestParameters&, Completion done) {
    CallFromOwnThread(done, std::nullopt);
}

void LocalConsent::LoadAndShowFormIfRequired(Completion dismissed) {
    // The default tells a missing answer, -1, from a stored decline, 0, which is not asked about
    // again here.
    if (store_.GetInt(kAnswerKey, kUnanswered) != kUnanswered) return CallFromOwnThread(dismissed, std::nullopt);
    ShowPrivacyOptionsForm(std::move(dismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(Completion dismissed) {
    if (form_) return CallFromOwnThread(dismissed, ServiceError{.message = "The form is already open."});
    form_ = ShowConsentForm([this, dismissed](bool accepted) {
        // Stored first, so that a `dismissed` that reads Status already sees the new answer.
        store_.SetInt(kAnswerKey, accepted ? kAccepted : kDeclined);
        CallFromOwnThread(dismissed, std::nullopt);
    });
}

}  // namespace ember
