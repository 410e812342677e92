#pragma once

#include <thread>
#include <utility>

namespace ember {

/// Calls back from another thread, as the real services do. It waits for that thread, so that whatever the callback
/// posts reaches the main loop in the same frame and order on every run.
template <class Callback, class... Arguments>
void CallFromOwnThread(Callback&& callback, Arguments&&... arguments) {
    std::thread(std::forward<Callback>(callback), std::forward<Arguments>(arguments)...).join();
}

}  // namespace ember
