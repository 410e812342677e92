#pragma once

#include <optional>

#include "engine/graphics/drawn_component.h"

namespace ember {

/// A soft dark patch on the fixed surface under its object, which fades as the object rises.
class ContactShadow final : public DrawnComponent<ContactShadow> {
public:
    /// Metres above the surface at which the shadow has faded away.
    static constexpr float kMaxHeight = 0.6f;

    explicit ContactShadow(float radius) : radius(radius) {}

    float radius;  ///< Metres, before the object's scale.

    struct Patch {
        Vec3 center;
        float radius;
        float strength;  ///< From 0 to 1.
    };
    /// None if nothing is close enough below.
    std::optional<Patch> FindPatch();

private:
    std::optional<Patch> patch_;
    std::optional<std::uint32_t> poseVersion_;  ///< Of the pose for which the patch was found.
};

}  // namespace ember
