#pragma once

#include <optional>
#include <span>

#include "engine/math.h"

namespace ember {

class SceneObject;

/// Where to stand, and the point to look at from there, to have something under the crosshair.
struct Standpoint {
    Vec3 feet;
    Vec3 aim;
};

/// An aim that was tried in vain: with the crosshair on `point` from `eye`, the game named something else.
struct RefusedAim {
    Vec3 eye;
    Vec3 point;
};

/// The point of `target` that can be aimed at from `eye`, if there is one within reach, passing over refused ones.
std::optional<Vec3> FindAimPoint(Vec3 eye, const SceneObject& target, std::span<const RefusedAim> refused = {});
/// The nearest good place to aim at `target` from, for a player who is now at `feet`, passing over places near those
/// set aside.
std::optional<Standpoint> FindStandpoint(Vec3 feet, const SceneObject& target, std::span<const RefusedAim> refused = {},
                                         std::span<const Vec3> setAside = {});

/// A point to look at from `eye` with nothing that can be tapped under the crosshair, turning all round from `ahead`,
/// level, above and below the horizon, and passing over refused directions.
std::optional<Vec3> FindOpenView(Vec3 eye, Vec3 ahead, std::span<const Vec3> refused = {});
/// The nearest place within a couple of metres of `feet` with an open view, passing over those set aside.
std::optional<Standpoint> FindOpenPlace(Vec3 feet, Vec3 ahead, std::span<const Vec3> refused = {},
                                        std::span<const Vec3> setAside = {});

}  // namespace ember
