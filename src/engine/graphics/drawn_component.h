#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// A kind of component that drawing has to find: the live ones are listed, so that no frame searches the scene.
template <class Self>
class DrawnComponent : public Component {
public:
    /// In the order in which they became live.
    static const std::vector<Self*>& AllLive() { return allLive_; }

    void OnEnable() override { allLive_.push_back(static_cast<Self*>(this)); }
    void OnDisable() override { std::erase(allLive_, static_cast<Self*>(this)); }

private:
    static inline std::vector<Self*> allLive_;
};

}  // namespace ember
