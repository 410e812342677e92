#pragma once

#include <optional>

#include "engine/math.h"

namespace ember {

class SceneObject;

/// Where to stand, and the point to look at from there, to have something under the crosshair.
struct Standpoint {
    Vec3 feet;
    Vec3 aim;
};

/// The point of `target` that can be aimed at from `eye`, if there is one within reach.
std::optional<Vec3> FindAimPoint(Vec3 eye, const SceneObject& target);
/// The nearest good place to aim at `target` from, for a player who is now at `feet`.
std::optional<Standpoint> FindStandpoint(Vec3 feet, const SceneObject& target);

}  // namespace ember
