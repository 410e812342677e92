#pragma once

#include "engine/graphics/render_device.h"

namespace ember {

class Camera;

/// Valid until the scene next changes.
WorldView BuildWorldView(const Camera& camera, float aspect);

/// The steps of BuildWorldView.
void CollectMeshes(const Camera& camera, WorldView& view);
void CollectOutlines(const Camera& camera, WorldView& view);
void CollectShadows(const Camera& camera, WorldView& view);
void CollectParticles(const Camera& camera, WorldView& view);

}  // namespace ember
