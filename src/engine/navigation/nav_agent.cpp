#include "engine/navigation/nav_agent.h"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <utility>

#include "engine/application.h"
#include "engine/navigation/crowd.h"

namespace ember {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kAcceleration = 8;
/// Metres within which others are avoided, and within which a short cut is looked for.
constexpr float kAvoidanceRange = 2.5f;
constexpr float kShortCutRange = 9;
/// The last stretch is walked at the speed that would cover it in this many seconds. Under two ticks, it overshoots.
constexpr float kBrakingTime = 2.5f * Crowd::kTick;
constexpr float kArrivalDistance = 0.05f;
/// Metres a second below which the agent keeps facing as it does.
constexpr float kSlowestHeading = 0.15f;

// Two agents that meet in a gate, or want the same place, would hold each other up for ever. One that makes less than
// a part of its usual progress between two checks squeezes past: it turns thin and stops giving way.
constexpr int kTicksBetweenChecks = 10;
constexpr float kLeastProgress = 0.25f;
constexpr float kSqueezedRadius = 0.02f;

float DistanceAlongCorners(const dtCrowdAgent& agent, Vec3 end) {
    float distance = 0;
    Vec3 at = glm::make_vec3(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vec3 corner = glm::make_vec3(&agent.cornerVerts[3 * i]);
        distance += glm::distance(std::exchange(at, corner), corner);
    }
    return distance + glm::distance(at, end);
}

Quat TurnToward(Quat from, Quat to, float maxDegrees) {
    const float degrees = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(from, to)))));
    return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace

void NavAgent::OnEnable() {
    App().Navigation().agents_.push_back(this);
}

void NavAgent::OnDisable() {
    Crowd& crowd = App().Navigation();
    std::erase(crowd.agents_, this);
    if (slot_) Leave(*crowd.crowd_);
}

void NavAgent::SetDestination(Vec3 destination) {
    const NavMesh* mesh = App().Navigation().Mesh();
    destination_ = mesh ? mesh->NearestPoint(destination).value_or(destination) : destination;
    pathRequested_ = pathKnown_ = squeezing_ = false;
    ticksSinceCheck_ = 0;
    remainingAtCheck_ = std::numeric_limits<float>::infinity();
}

float NavAgent::RemainingDistance() const {
    const Vec3 position = Object().Position();
    if (!pathKnown_ || WasMovedByGame()) return glm::distance(position, Destination());
    return glm::distance(position, tickEnd_) + remainingAfterTick_;
}

void NavAgent::Join(dtCrowd& crowd) {
    const auto start = App().Navigation().Mesh()->NearestPoint(Object().Position());
    if (!start) return;
    const dtCrowdAgentParams params{
        .height = kHeight,
        .maxAcceleration = kAcceleration,
        .collisionQueryRange = kAvoidanceRange,
        .pathOptimizationRange = kShortCutRange,
    };
    const int slot = crowd.addAgent(glm::value_ptr(*start), &params);
    if (slot < 0) return;
    slot_ = slot;
    tickEnd_ = shownAt_ = Object().Position();
}

void NavAgent::Leave(dtCrowd& crowd) {
    crowd.removeAgent(*std::exchange(slot_, std::nullopt));
    pathRequested_ = pathKnown_ = false;
}

void NavAgent::PrepareTick(dtCrowd& crowd) {
    if (slot_ && WasMovedByGame()) Leave(crowd);
    if (!slot_) Join(crowd);
    if (!slot_) return;

    if (destination_ && !std::exchange(pathRequested_, true)) {
        const auto place = App().Navigation().Mesh()->Locate(*destination_);
        if (!place || !crowd.requestMoveTarget(*slot_, place->polygon, glm::value_ptr(place->point))) {
            crowd.resetMoveTarget(*slot_);
        }
    }
    dtCrowdAgent& agent = *crowd.getEditableAgent(*slot_);
    agent.params.radius = squeezing_ ? kSqueezedRadius : Crowd::kAgentRadius;
    agent.params.maxSpeed = speed;
    if (squeezing_) agent.params.maxSpeed = std::min(speed, remainingAfterTick_ / kBrakingTime);
    agent.params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance is most of the crowd's cost, and of no use to someone who is alone.
    if (agent.nneis > 0 && !squeezing_) agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

void NavAgent::FinishTick(dtCrowd& crowd) {
    if (!slot_) return;
    const dtCrowdAgent& agent = *crowd.getAgent(*slot_);
    tickStart_ = std::exchange(tickEnd_, glm::make_vec3(agent.npos));
    pathKnown_ = agent.targetState == DT_CROWDAGENT_TARGET_VALID;
    if (!pathKnown_) return;
    if (agent.partial) destination_ = glm::make_vec3(agent.corridor.getTarget());
    remainingAfterTick_ = DistanceAlongCorners(agent, *destination_);
    WatchProgress();
}

void NavAgent::WatchProgress() {
    if (remainingAfterTick_ < kArrivalDistance || ++ticksSinceCheck_ < kTicksBetweenChecks) return;
    const float progress = std::exchange(remainingAtCheck_, remainingAfterTick_) - remainingAfterTick_;
    const float usualProgress = speed * kTicksBetweenChecks * Crowd::kTick;
    const bool nearlyThere = remainingAfterTick_ < 2 * Crowd::kAgentRadius;
    squeezing_ = progress < kLeastProgress * usualProgress || (squeezing_ && nearlyThere);
    ticksSinceCheck_ = 0;
}

void NavAgent::Show(float tickFraction, float dt) {
    if (!slot_ || WasMovedByGame()) return;
    Object().SetPosition(Lerp(tickStart_, tickEnd_, tickFraction));
    shownAt_ = Object().Position();
    const Vec3 heading = (tickEnd_ - tickStart_) * Vec3(1, 0, 1);
    if (glm::length(heading) < kSlowestHeading * Crowd::kTick) return;
    Object().SetRotation(TurnToward(Object().Rotation(), LookRotation(heading), turnSpeed * dt));
}

}  // namespace ember
