#include "playtest/standpoint.h"

#include <algorithm>
#include <limits>

#include "engine/application.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/game_controller.h"
#include "game/core/player_interaction.h"

namespace ember {
namespace {

// Metres.
constexpr float kReachMargin = 0.25f;
constexpr float kStandingDistances[] = {1.1f, 0.7f, 1.5f, 1.9f};
constexpr float kNearestStand = 0.4f;  ///< From nearer, the view cannot be lowered far enough.
/// An aim must survive the eye being this far from where it was planned, as the head bobs.
constexpr float kEyeWobble = 0.03f;
/// Eyes nearer than this to one another see alike: an aim refused from one is refused from the other.
constexpr float kSameEye = 0.15f;
constexpr float kSamePoint = 0.001f;  ///< Of a thing that has not moved since.

constexpr int kDirections = 16;

bool Sees(Vec3 eye, Vec3 point, const SceneObject& target) {
    const PlayerInteraction& aim = *PlayerInteraction::instance;
    const auto hit = App().Physics().Raycast(eye, glm::normalize(point - eye),
                                             aim.envInteractionDistance - kReachMargin, aim.interactionLayers);
    return hit && hit->object == &target;
}

bool IsRefused(Vec3 eye, Vec3 point, std::span<const RefusedAim> refused) {
    return std::ranges::any_of(refused, [&](const RefusedAim& aim) {
        return glm::distance(aim.point, point) < kSamePoint && glm::distance(aim.eye, eye) < kSameEye;
    });
}

float WalkingDistance(Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = App().Navigation().Mesh()->FindPath(from, to);
    if (path.empty()) return std::numeric_limits<float>::infinity();
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

std::optional<Vec3> FindAimPoint(Vec3 eye, const SceneObject& target, std::span<const RefusedAim> refused) {
    const auto& box = target.Get<BoxCollider>();
    for (const Vec3 fraction : PlayerInteraction::kAimPoints) {
        const Vec3 point = PlayerInteraction::AimPoint(box, fraction);
        if (glm::length((point - eye) * Vec3(1, 0, 1)) < kNearestStand || IsRefused(eye, point, refused)) continue;
        if (Sees(eye, point, target) && Sees(eye + kUp * kEyeWobble, point, target) &&
            Sees(eye - kUp * kEyeWobble, point, target))
            return point;
    }
    return std::nullopt;
}

std::optional<Standpoint> FindStandpoint(Vec3 feet, const SceneObject& target, std::span<const RefusedAim> refused) {
    const float eyeHeight = GameController::instance->MainCamera->LocalPosition().y;
    const Vec3 below = target.Get<BoxCollider>().WorldCenter() * Vec3(1, 0, 1);
    for (const float distance : kStandingDistances) {
        std::optional<Standpoint> best;
        float shortestWalk = std::numeric_limits<float>::infinity();
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 wanted = below + FromEuler({0, 360.0f * i / kDirections, 0}) * kForward * distance;
            const std::optional<Vec3> floor = App().Navigation().Mesh()->NearestPoint(wanted);
            const auto aim =
                floor ? FindAimPoint(Vec3(floor->x, feet.y + eyeHeight, floor->z), target, refused) : std::nullopt;
            if (!aim) continue;
            if (const float walk = WalkingDistance(feet, *floor); walk < shortestWalk) {
                shortestWalk = walk;
                best = {*floor, *aim};
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

}  // namespace ember
