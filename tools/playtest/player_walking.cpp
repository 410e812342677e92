#include "playtest/player.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/player/first_person_controller.h"
#include "engine/scene/scene.h"
#include "game/core/door_open.h"
#include "game/core/game_controller.h"
#include "playtest/session.h"

namespace ember {
namespace {

// Metres.
constexpr float kCornerRadius = 0.15f;
constexpr float kArrivalRadius = 0.02f;
constexpr float kLeastProgress = 0.1f;  ///< Less than this between two checks, and it is stuck.

constexpr int kFramesBetweenChecks = 30;
constexpr int kSidestepFrames = 12;
constexpr int kWalkAttempts = 8;
constexpr float kAimTolerance = 0.05f;  ///< Degrees.
constexpr int kMostTurnFrames = 240;

constexpr PlaytestFailure::Cause kWorld = PlaytestFailure::Cause::world;
/// Metres from a door's hinge within which it is in the way.
constexpr float kDoorWidth = 1.5f;

const SceneObject& Body() {
    return *GameController::instance->player;
}

const SceneObject& Eye() {
    return *GameController::instance->MainCamera;
}

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

/// The degrees to the right and up from the view to a direction.
Vec2 TurnTo(Vec3 direction) {
    const Vec3 wanted = ToEuler(LookRotation(direction));
    const Vec3 current = ToEuler(Eye().Rotation());
    const float pitch = glm::clamp(wanted.x, -FirstPersonController::kMaxPitch, FirstPersonController::kMaxPitch);
    return {std::remainder(current.y - wanted.y, 360.0f), pitch - current.x};
}

/// The joystick push that walks `way`, slowing down so as not to overshoot it.
Vec2 PushFor(Vec3 way) {
    const Vec3 local = glm::conjugate(Body().Rotation()) * way;
    const float stride = FirstPersonController::kWalkSpeed * Session::kFrameTime;
    return Vec2(local.x, -local.z) / std::max(glm::length(way), stride);
}

}  // namespace

Vec3 Player::Position() const {
    return Body().Position();
}

Vec3 Player::EyePosition() const {
    return Eye().Position();
}

void Player::WalkTo(std::string_view marker) {
    const Goal goal(*this, fmt::format("walk to {}", marker));
    WalkTo(Find(marker).Position());
}

void Player::WalkTo(Vec3 destination, const std::function<bool()>& until) {
    std::optional<Vec3> stop;
    if (Walk(destination, until, {}, stop)) return;
    Fail(fmt::format("stuck at {:.1f}, {:.1f} on the way to {:.1f}, {:.1f}", stop->x, stop->z, destination.x,
                     destination.z),
         kWorld);
}

bool Player::Walk(Vec3 destination, const std::function<bool()>& until, const std::function<bool()>& willDo,
                  std::optional<Vec3>& firstStop) {
    for (int attempt = 0; attempt < kWalkAttempts; ++attempt) {
        ClearTheView();
        const std::vector<Vec3> corners = App().Navigation().Mesh()->FindPath(Position(), Level(destination));
        if (corners.empty())
            Fail(fmt::format("there is no way to {:.1f}, {:.1f}", destination.x, destination.z), kWorld);
        bool arrived = FollowPath(corners, until);
        if (!arrived && IsAtLockedDoor()) Fail("found the door locked");
        if (!arrived && !firstStop) firstStop = Position();
        arrived = arrived || (willDo && willDo());
        if (!arrived) Sidestep(attempt % 2 == 0 ? attempt + 1 : -attempt);
        fingers.LetGo();
        Step();
        if (arrived) return true;
    }
    return false;
}

Player::Approach Player::GoWhereItSees(const PlaceFinder& findPlace, const std::function<std::optional<Vec3>()>& view) {
    Approach approach;
    std::vector<Vec3> setAside;
    for (std::optional<Standpoint> place; (place = findPlace(setAside)); setAside.push_back(place->feet)) {
        // The navigation mesh knows nothing of what moves, such as a door that stands open while the player is near,
        // and a walk may stop short of the place; from where it stops the view may serve as well.
        const auto servesHere = [&] { return (approach.aim = view()).has_value(); };
        if (!Walk(place->feet, {}, servesHere, approach.firstStop)) continue;
        approach.isThere = true;
        if (!approach.aim) approach.aim = view();
        break;
    }
    return approach;
}

Player::Approach Player::WalkUpTo(const SceneObject& target, std::span<const RefusedAim> refused) {
    const auto findPlace = [&](std::span<const Vec3> setAside) -> std::optional<Standpoint> {
        if (std::optional<Standpoint> standpoint = FindStandpoint(Position(), target, refused, setAside))
            return standpoint;
        // Seen from nowhere, it may be behind a shut door, which opens on the way there.
        if (!setAside.empty() || !IsHiddenByTheWorld(target)) return std::nullopt;
        return Standpoint{target.Position(), target.Position()};
    };
    return GoWhereItSees(findPlace, [&] { return FindAimPoint(EyePosition(), target, refused); });
}

bool Player::FollowPath(const std::vector<Vec3>& corners, const std::function<bool()>& until) {
    constexpr float kFaceAheadDistance = 1.5f;  // For a step or two, nobody turns round.
    Vec3 lastChecked = Position();
    std::size_t next = 0;
    for (int frame = 1; !until || !until(); ++frame) {
        const auto wayTo = [&](std::size_t corner) { return Level(corners[corner] - Position()); };
        while (next + 1 < corners.size() && glm::length(wayTo(next)) < kCornerRadius) ++next;
        const Vec3 way = wayTo(next);
        if (glm::length(way) < kArrivalRadius) break;

        // Now and then, as a look at the screen costs more than a step. A panel that has come up over the joystick is
        // answered before the walk is judged stuck.
        if (frame % kFramesBetweenChecks == 0) {
            const bool covered = !Fingers::CanWalk();
            if (covered) UncoverTheControls();
            const bool stuck = glm::distance(std::exchange(lastChecked, Position()), Position()) < kLeastProgress;
            if (stuck && !covered) return next + 1 == corners.size() && glm::length(way) < kCornerRadius;
        }
        if (glm::length(way) > kFaceAheadDistance) fingers.Turn(TurnTo(way));
        fingers.Push(PushFor(way));
        Step();
    }
    return true;
}

bool Player::IsAtLockedDoor() const {
    return std::ranges::any_of(App().GetScene().FindAll<DoorOpen>(), [this](const DoorOpen* door) {
        return door->isLock && glm::distance(door->Object().Position() * Vec3(1, 0, 1), Level(Position())) < kDoorWidth;
    });
}

void Player::Sidestep(int strides) {
    for (int frame = 0; frame < kSidestepFrames * std::abs(strides); ++frame) {
        fingers.Push(glm::normalize(Vec2(strides > 0 ? 1 : -1, -0.5f)));
        Step();
    }
}

void Player::LookAt(Vec3 point) {
    fingers.LetGo();
    for (int frame = 0;; ++frame) {
        const Vec2 turn = TurnTo(point - Eye().Position());
        if (glm::length(turn) < kAimTolerance) break;
        if (frame == kMostTurnFrames) Fail("the view would not turn", kWorld);
        // The game lets go of the look pad at some moments of the tutorial, and a panel may have come up over it.
        if (frame % kSidestepFrames == 0) {
            if (!Fingers::CanLook()) UncoverTheControls();
            fingers.LetGo();
        }
        fingers.Turn(turn);
        Step();
    }
    fingers.LetGo();
    Step();
}

}  // namespace ember
