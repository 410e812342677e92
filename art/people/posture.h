#pragma once

#include "people/skeleton.h"

namespace art {

/// A whole pose, told the way an animator thinks of it: where the hands and feet are, and what the face does.
/// Pairs are right, then left; places are in the person's own space and angles are Euler degrees.
struct Posture {
    vec3 hipsPlace{0, kHipHeight, 0};
    vec3 hipsTurn{0};
    vec3 chestTurn{0};
    vec3 headTurn{0};
    std::array<vec3, 2> hands;
    std::array<vec3, 2> ankles;
    std::array<float, 2> toesUp{};
    float eyesOpen = 1;
    float smile = 0.85f;  ///< How far the mouth is open; negative for a frown.
    float scowl = 0;      ///< Negative raises the brows.
};

/// The local pose of every joint.
std::array<Pose, kJointCount> Solve(const Skeleton& skeleton, const Posture& posture);

/// walk, idle, sit and eat loop; happy and unhappy start and end in the seated pose.
std::vector<Clip> Clips(const Skeleton& skeleton);

}  // namespace art
