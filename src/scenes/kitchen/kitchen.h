#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace ember {

class GameController;
class Scene;
class SceneObject;

/// Builds everything in the kitchen that the player can use, and tells the controller about it. Call it before building
/// the interface and the tutorial, whose starts rely on the kitchen's.
/// Returns the tools that stay locked until the tutorial ends.
std::vector<Ref<SceneObject>> BuildKitchen(Scene& scene, GameController& controller);

}  // namespace ember
