#include "playtest/standpoint.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/application.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/game_controller.h"
#include "game/core/interactable_objects.h"
#include "game/core/player_interaction.h"

namespace ember {
namespace {

// Metres.
constexpr float kReachMargin = 0.25f;
constexpr float kStandingDistances[] = {1.1f, 0.7f, 1.5f, 1.9f};
/// How far a player steps aside to find an open view: a couple of metres.
constexpr float kSteppingDistances[] = {0.7f, 1.4f, 2};
constexpr float kNearestStand = 0.4f;  ///< From nearer, the view cannot be lowered far enough.
/// An aim must survive the eye being this far from where it was planned, as the head bobs.
constexpr float kEyeWobble = 0.03f;
/// Eyes nearer than this to one another see alike: an aim refused from one is refused from the other.
constexpr float kSameEye = 0.15f;
constexpr float kSamePoint = 0.001f;  ///< Of a thing that has not moved since.
/// A place this near one that was set aside is no likelier to be reached or to serve: a body's radius.
constexpr float kSetAsideReach = 0.3f;

constexpr int kDirections = 16;
constexpr float kHeadingStep = 360.0f / kDirections;  ///< Degrees.
/// Degrees above the horizon, within what the view can be raised or lowered to.
constexpr float kPitches[] = {0, 35, -35, 70, -70};
/// The cosine of the angle within which two directions see alike.
constexpr float kSameDirection = 0.99f;

/// A point to look at from an eye, if there is one.
using View = std::function<std::optional<Vec3>(Vec3 eye)>;

bool Sees(Vec3 eye, Vec3 point, const SceneObject& target) {
    const PlayerInteraction& aim = *PlayerInteraction::instance;
    const auto hit = App().Physics().Raycast(eye, glm::normalize(point - eye),
                                             aim.envInteractionDistance - kReachMargin, aim.interactionLayers);
    return hit && hit->object == &target;
}

/// As the game's aim sees it, with the reach a little longer, lest a bob of the head bring something into it.
bool IsOpen(Vec3 eye, Vec3 direction) {
    const PlayerInteraction& aim = *PlayerInteraction::instance;
    const auto hit =
        App().Physics().Raycast(eye, direction, aim.envInteractionDistance + kReachMargin, aim.interactionLayers);
    return !hit || !hit->object->TryGet<InteractableObjects>();
}

bool IsRefused(Vec3 eye, Vec3 point, std::span<const RefusedAim> refused) {
    return std::ranges::any_of(refused, [&](const RefusedAim& aim) {
        return glm::distance(aim.point, point) < kSamePoint && glm::distance(aim.eye, eye) < kSameEye;
    });
}

bool IsSetAside(Vec3 place, std::span<const Vec3> setAside) {
    return std::ranges::any_of(
        setAside, [&](Vec3 other) { return glm::length((other - place) * Vec3(1, 0, 1)) < kSetAsideReach; });
}

float WalkingDistance(Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = App().Navigation().Mesh()->FindPath(from, to);
    if (path.empty()) return std::numeric_limits<float>::infinity();
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

/// Of the places on the floor round `center` from which `view` finds something to look at, the shortest walk from
/// `feet`, on the first of the rings that has any.
std::optional<Standpoint> FindPlace(Vec3 feet, Vec3 center, std::span<const float> radii,
                                    std::span<const Vec3> setAside, const View& view) {
    const float eyeHeight = GameController::instance->MainCamera->LocalPosition().y;
    for (const float radius : radii) {
        std::optional<Standpoint> best;
        float shortestWalk = std::numeric_limits<float>::infinity();
        for (int i = 0; i < kDirections; ++i) {
            const Vec3 wanted = center * Vec3(1, 0, 1) + FromEuler({0, kHeadingStep * i, 0}) * kForward * radius;
            const std::optional<Vec3> floor = App().Navigation().Mesh()->NearestPoint(wanted);
            if (!floor || IsSetAside(*floor, setAside)) continue;
            const std::optional<Vec3> aim = view(Vec3(floor->x, feet.y + eyeHeight, floor->z));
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

std::optional<Standpoint> FindStandpoint(Vec3 feet, const SceneObject& target, std::span<const RefusedAim> refused,
                                         std::span<const Vec3> setAside) {
    return FindPlace(feet, target.Get<BoxCollider>().WorldCenter(), kStandingDistances, setAside,
                     [&](Vec3 eye) { return FindAimPoint(eye, target, refused); });
}

std::optional<Vec3> FindOpenView(Vec3 eye, Vec3 ahead, std::span<const Vec3> refused) {
    const float heading = ToEuler(LookRotation(ahead)).y;
    // The nearest turns first: straight on, a step to the left and to the right, and so on until it faces back.
    for (int turn = 0; turn < kDirections; ++turn) {
        const float yaw = heading + kHeadingStep * static_cast<float>((turn + 1) / 2) * (turn % 2 == 0 ? -1 : 1);
        for (const float pitch : kPitches) {
            const Vec3 direction = FromEuler({pitch, yaw, 0}) * kForward;
            const auto isRefused = [&](Vec3 other) { return glm::dot(other, direction) > kSameDirection; };
            if (std::ranges::any_of(refused, isRefused)) continue;
            if (IsOpen(eye, direction) && IsOpen(eye + kUp * kEyeWobble, direction) &&
                IsOpen(eye - kUp * kEyeWobble, direction))
                return eye + direction;
        }
    }
    return std::nullopt;
}

std::optional<Standpoint> FindOpenPlace(Vec3 feet, Vec3 ahead, std::span<const Vec3> refused,
                                        std::span<const Vec3> setAside) {
    return FindPlace(feet, feet, kSteppingDistances, setAside,
                     [&](Vec3 eye) { return FindOpenView(eye, ahead, refused); });
}

}  // namespace ember
