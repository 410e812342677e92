#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace ember {

/// While enabled, draws a line around the meshes on and below its object.
class Outline final : public Component {
public:
    glm::vec4 color{1.0f, 0.78f, 0.25f, 1.0f};  ///< As shown on the screen.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
