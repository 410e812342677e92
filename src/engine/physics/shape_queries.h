#pragma once

#include <span>

#include "engine/math.h"

class btConvexShape;
class btTransform;

namespace ember {

class Solid;

/// How far, from 0 to 1, the shape gets along its way before it touches one of the obstacles.
float Sweep(const btConvexShape& shape, Quat rotation, Vec3 from, Vec3 to, std::span<const Solid* const> obstacles);

/// The shortest move that takes the shape out of the obstacle (out of its deepest triangle, for a mesh); zero if they
/// do not overlap.
Vec3 WayOut(const btConvexShape& shape, const btTransform& pose, const Solid& obstacle);

}  // namespace ember
