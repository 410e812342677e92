/*
 * Remembers the card of the last advert shown; that card and the consent status decide
 * availability, and Show checks neither itself.
 */
#include "services/local/advert_screen.h"

#include "engine/scene/scene_object.h"
#include "services/consent_platform.h"
#include "services/local/overlays.h"

namespace ember {

bool AdvertScreen::IsAvailable() const {
    return !card_ && consent_.Status() == ConsentStatus::Obtained;
}

void AdvertScreen::Show(std::function<void()> rewarded, std::function<void()> closed) {
    card_ = ShowAdvertCard(std::move(rewarded), std::move(closed));
}

}  // namespace ember
