#pragma once

#include "engine/graphics/render_device.h"

namespace ember {

class Camera;
class Sight;

/// Valid until the scene next changes.
WorldView BuildWorldView(const Camera& camera, float aspect);

/// Two of the steps of BuildWorldView.
void CollectShadows(const Camera& camera, const Sight& sight, WorldView& view);
void CollectParticles(const Camera& camera, const Sight& sight, WorldView& view);

}  // namespace ember
