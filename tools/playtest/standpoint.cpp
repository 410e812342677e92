#include "playtest/standpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/application.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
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

constexpr int kDirections = 16;
/// The points of a box that are tried, as fractions of its size from its middle.
constexpr Vec3 kBoxPoints[] = {
    {0, 0, 0},        {0, 0.4f, 0},         {0.4f, 0.3f, 0},       {-0.4f, 0.3f, 0},      {0, 0.3f, 0.4f},
    {0, 0.3f, -0.4f}, {0.45f, 0.3f, 0.45f}, {-0.45f, 0.3f, 0.45f}, {0.45f, 0.3f, -0.45f}, {-0.45f, 0.3f, -0.45f}};

Vec3 PointOf(const BoxCollider& box, Vec3 fraction) {
    return box.Object().WorldMatrix() * Vec4(box.Center() + fraction * box.Size(), 1);
}

bool Sees(Vec3 eye, Vec3 point, const SceneObject& target) {
    const PlayerInteraction& aim = *PlayerInteraction::instance;
    const auto hit = App().Physics().Raycast(eye, glm::normalize(point - eye),
                                             aim.envInteractionDistance - kReachMargin, aim.interactionLayers);
    return hit && hit->object == &target;
}

float WalkingDistance(Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = App().Navigation().Mesh()->FindPath(from, to);
    if (path.empty()) return std::numeric_limits<float>::infinity();
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

}  // namespace

std::optional<Vec3> FindAimPoint(Vec3 eye, const SceneObject& target) {
    const auto& box = target.Get<BoxCollider>();
    for (const Vec3 fraction : kBoxPoints) {
        const Vec3 point = PointOf(box, fraction);
        if (glm::length((point - eye) * Vec3(1, 0, 1)) < kNearestStand) continue;
        if (Sees(eye, point, target) && Sees(eye + kUp * kEyeWobble, point, target) &&
            Sees(eye - kUp * kEyeWobble, point, target))
            return point;
    }
    return std::nullopt;
}

std::optional<Standpoint> FindStandpoint(Vec3 feet, const SceneObject& target) {
    const float eyeHeight = GameController::instance->MainCamera->LocalPosition().y;
    const Vec3 below = target.Get<BoxCollider>().WorldCenter() * Vec3(1, 0, 1);
    for (const float distance : kStandingDistances) {
        std::optional<Standpoint> best;
        float shortestWalk = std::numeric_limits<float>::infinity();
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 wanted = below + FromEuler({0, 360.0f * i / kDirections, 0}) * kForward * distance;
            const std::optional<Vec3> floor = App().Navigation().Mesh()->NearestPoint(wanted);
            const auto aim = floor ? FindAimPoint(Vec3(floor->x, feet.y + eyeHeight, floor->z), target) : std::nullopt;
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

bool IsWithinReach(const SceneObject& target) {
    constexpr float kGridStep = 0.2f;
    const GameController& game = *GameController::instance;
    const float reach = PlayerInteraction::instance->envInteractionDistance;
    const auto& box = target.Get<BoxCollider>();
    for (float x = -reach; x < reach; x += kGridStep) {
        for (float z = -reach; z < reach; z += kGridStep) {
            const auto floor =
                App().Navigation().Mesh()->NearestPoint(box.WorldCenter() * Vec3(1, 0, 1) + Vec3(x, 0, z));
            if (!floor) continue;
            const Vec3 eye = *floor + game.MainCamera->LocalPosition();
            const auto seesCarried = [&](Vec3 fraction) {
                const auto hit = App().Physics().Raycast(eye, glm::normalize(PointOf(box, fraction) - eye), reach,
                                                         MaskOf(Layer::world, Layer::items));
                return hit && hit->object->TryGet<RigidBody>();
            };
            if (std::ranges::any_of(kBoxPoints, seesCarried) &&
                std::isfinite(WalkingDistance(game.playerStartingPoint->Position(), *floor)))
                return true;
        }
    }
    return false;
}

}  // namespace ember
