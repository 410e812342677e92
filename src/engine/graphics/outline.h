#pragma once

#include <glm/vec4.hpp>

#include "engine/graphics/drawn_component.h"

namespace ember {

/// While enabled, draws a line around the meshes on and below its object. Like any component, it starts enabled.
class Outline final : public DrawnComponent<Outline> {
public:
    glm::vec4 color{1.0f, 0.88f, 0.3f, 1.0f};  ///< As shown on the screen.
};

}  // namespace ember
