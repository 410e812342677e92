#include "engine/graphics/contact_shadow.h"

namespace ember {

std::optional<ContactShadow::Patch> ContactShadow::FindPatch() const {
    return Patch{Object().Position(), radius, 1};
}

}  // namespace ember
