/*
 * Moves agents with a Detour crowd in fixed ticks, whatever the frame rate, and shows them between
 * ticks.
 */
#include "engine/navigation/crowd.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/application.h"
#include "engine/navigation/nav_agent.h"
#include "engine/storage/content_file.h"

namespace ember {
namespace {

/// Any more wait where they are for a place.
constexpr int kMaxAgents = 32;

/// Tries a third as many velocities as Detour would, which is plenty for people who stroll.
void UseCheapAvoidance(dtCrowd& crowd) {
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &params);
}

}  // namespace

// Defined here, where dtCrowd is a complete type, as its unique_ptr requires.
Crowd::Crowd() = default;
Crowd::~Crowd() = default;

void Crowd::Load(std::string_view file) {
    SetMesh(std::make_unique<NavMesh>(file, ReadContentFile(file)));
}

void Crowd::SetMesh(std::unique_ptr<NavMesh> mesh) {
    // Agents give up their slots while the crowd that issued them still exists.
    for (NavAgent* agent : agents_) {
        if (agent->slot_) agent->Leave(*crowd_);
    }
    // This destroys the old crowd before the mesh that it refers to.
    crowd_ = std::make_unique<dtCrowd>();
    mesh_ = std::move(mesh);
    crowd_->init(kMaxAgents, kAgentRadius, mesh_->mesh_.get());
    UseCheapAvoidance(*crowd_);
}

void Crowd::Advance(float dt) {
    if (!crowd_ || agents_.empty() || dt <= 0) return;
    // With nothing left over, a `dt` of 0.25 runs two ticks and leaves 0.05, so Show gets 0.5,
    // half a tick.
    for (sinceTick_ += dt; sinceTick_ >= kTick; sinceTick_ -= kTick) {
        for (NavAgent* agent : agents_) agent->PrepareTick(*crowd_);
        crowd_->update(kTick, nullptr);
        for (NavAgent* agent : agents_) agent->FinishTick(*crowd_);
    }
    for (NavAgent* agent : agents_) agent->Show(sinceTick_ / kTick, dt);
}

}  // namespace ember
