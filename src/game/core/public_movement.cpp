/*
 * Keeps a navigation agent walking round its waypoints, choosing the next one whenever it comes
 * within the arrival distance of the current one.
 */
#include "game/core/public_movement.h"

#include "engine/log.h"
#include "engine/navigation/nav_agent.h"

namespace ember {
namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void publicMovement::OnStart() {
    navMeshAgent = Object().Get<NavAgent>();
    if (waypoints.empty()) return LogError("No waypoints are set for {}", Object().name);
    HeadForNextWaypoint();
}

void publicMovement::OnFrame(float) {
    if (waypoints.empty() || navMeshAgent->IsPathPending()) return;
    if (navMeshAgent->RemainingDistance() < kArrivalDistance) HeadForNextWaypoint();
}

void publicMovement::HeadForNextWaypoint() {
    navMeshAgent->SetDestination(waypoints[currentWaypointIndex]->Position());
    // With three waypoints the index runs 0, 1, 2, 0. The remainder needs a list that is not
    // empty, which both callers check first.
    currentWaypointIndex = (currentWaypointIndex + 1) % waypoints.size();
}

}  // namespace ember
