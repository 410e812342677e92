#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace ember {

/// A list of callbacks, each of which lasts as long as the object that subscribed it.
template <class... Args>
class Event {
public:
    template <class Owner>
    void Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
        std::erase_if(subscribers_, [](const Subscriber& subscriber) { return !subscriber.owner; });
        subscribers_.push_back({&owner, [&owner, method](Args... args) { (owner.*method)(args...); }});
    }

    void Raise(Args... args) const {
        // A callback may subscribe another.
        for (const Subscriber& subscriber : std::vector(subscribers_)) {
            if (subscriber.owner) subscriber.callback(args...);
        }
    }

private:
    struct Subscriber {
        Ref<Referable> owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Subscriber> subscribers_;
};

}  // namespace ember
