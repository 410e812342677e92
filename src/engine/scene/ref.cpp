/*
 * Raises std::logic_error when a null Ref is followed through * or ->.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace ember {

void ThrowNullRef() {
    throw std::logic_error("followed a reference that is unset or whose target is gone");
}

}  // namespace ember
