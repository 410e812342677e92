#pragma once

#include <optional>

#include "engine/scene/component.h"

class dtCrowd;

namespace ember {

/// Walks its object over the navigation mesh while live, around other agents, facing the way it goes. The game may
/// put the object somewhere else at any time; switched off, the agent leaves it alone.
class NavAgent final : public Component {
public:
    float speed = 1.4f;     ///< Metres a second.
    float turnSpeed = 360;  ///< Degrees a second.

    void SetDestination(Vec3 destination);
    /// Where the walk will end: the reachable point nearest to the one asked for. Without a walk, where it stands.
    Vec3 Destination() const { return destination_.value_or(Object().Position()); }
    /// True from SetDestination until the way is known, a few frames later.
    bool IsPathPending() const { return destination_ && !pathKnown_; }
    /// Metres still to walk. Far from the end it may be too low, as only the next corners are counted.
    float RemainingDistance() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    void PrepareTick(dtCrowd& crowd);
    void FinishTick(dtCrowd& crowd);
    void Show(float tickFraction, float dt);
    void Leave(dtCrowd& crowd);
    void Join(dtCrowd& crowd);
    void WatchProgress();
    bool WasMovedByGame() const { return Object().Position() != shownAt_; }

    std::optional<Vec3> destination_;
    std::optional<int> slot_;  ///< Its place in Detour's crowd.
    bool pathRequested_ = false;
    bool pathKnown_ = false;

    Vec3 tickStart_{0};
    Vec3 tickEnd_{0};
    Vec3 shownAt_{0};
    float remainingAfterTick_ = 0;

    int ticksSinceCheck_ = 0;
    float remainingAtCheck_ = 0;
    bool squeezing_ = false;
};

}  // namespace ember
