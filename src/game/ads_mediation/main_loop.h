#pragma once

#include <utility>

#include "engine/application.h"
#include "engine/scene/component.h"

namespace ember {

/// Makes a callback that any thread may call: `handler` then runs on the main loop in the next frame, unless `owner`
/// is gone by then.
template <class Handler>
auto OnMainLoop(Component& owner, Handler handler) {
    return [owner = Ref<Component>(owner), handler = std::move(handler)](auto... arguments) {
        App().Post([=] {
            if (owner) handler(arguments...);
        });
    };
}

}  // namespace ember
