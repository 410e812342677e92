#pragma once

#include "engine/scene/component.h"

namespace ember {

/// A soft dark patch on the fixed surface under its object, which fades as the object rises.
class ContactShadow final : public Component {
public:
    explicit ContactShadow(float radius) : radius(radius) {}

    float radius;  ///< Metres, before the object's scale.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
