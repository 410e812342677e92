#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class NavAgent;

/// A townsperson who walks a loop of waypoints for ever.
class publicMovement final : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;
    std::size_t currentWaypointIndex = 0;  ///< The one after that which it is heading for.

private:
    void OnStart() override;
    void OnFrame(float dt) override;

    void HeadForNextWaypoint();

    Ref<NavAgent> navMeshAgent;
};

}  // namespace ember
