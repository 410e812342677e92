#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"

class dtCrowd;

namespace ember {

class NavAgent;

/// The navigation mesh and the agents that walk on it.
class Crowd {
public:
    /// Seconds of game time between two rounds of steering; agents glide in between. Steering every frame would cost
    /// six times as much, and much more seldom they would cut corners.
    static constexpr float kTick = 0.1f;
    static constexpr float kAgentRadius = 0.3f;

    Crowd();
    ~Crowd();

    /// Loads a shipped file such as "assets/navigation/town.navmesh"; a missing or damaged one is a ContentError.
    void Load(std::string_view file);
    void SetMesh(std::unique_ptr<NavMesh> mesh);
    /// Null before the first load; until then agents stand still.
    const NavMesh* Mesh() const { return mesh_.get(); }

    void Advance(float dt);

private:
    friend class NavAgent;

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd> crowd_;
    std::vector<NavAgent*> agents_;
    float sinceTick_ = 0;
};

}  // namespace ember
