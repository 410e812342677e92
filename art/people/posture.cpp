/*
 * Turns a posture into a pose for each joint. Hips, chest, head and face are set directly. Arms
 * and legs are then solved backwards from where the hands and ankles should be, which needs the
 * hips and chest in place first.
 */
#include "people/posture.h"

namespace art {
namespace {

constexpr float kScowlDegrees = 24;

struct Limb {
    float upper, lower;
    float bend;  ///< 1 where the middle joint folds forward (an elbow), -1 where it folds back (a knee).
};

constexpr Limb kArm{kShoulderHeight - kElbowHeight, kElbowHeight - kHandHeight, 1};
constexpr Limb kLeg{kHipHeight - kKneeHeight, kKneeHeight - kAnkleHeight, -1};

/// The rotations of a limb's two bones that put its end at `target`, with its middle joint pointing towards `pole`.
std::pair<quat, quat> Reach(const Limb& limb, vec3 target, vec3 pole) {
    // Stopping just short of full stretch keeps a slight bend, so a target out of reach is pointed
    // at and not met. The target must not be at the origin, nor in line with the pole, or there is
    // no hinge to fold about.
    const float distance = std::min(glm::length(target), (limb.upper + limb.lower) * 0.999f);
    const auto angleOpposite = [](float side, float a, float b) {
        return std::acos(glm::clamp((a * a + b * b - side * side) / (2 * a * b), -1.f, 1.f));
    };
    const vec3 up = -Direction(target), hinge = Direction(glm::cross(up, pole)) * limb.bend;
    // Maps the resting limb, which hangs along -Y and folds about X, onto the line to the target.
    const quat aim = glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
    const auto fold = [&](float angle) { return glm::angleAxis(angle * limb.bend, vec3(1, 0, 0)); };
    // The law of cosines gives the triangle's angles. With two equal bones and a target one bone's
    // length away, the upper bone swings 60 degrees off the line and the middle joint folds by
    // 120.
    return {aim * fold(-angleOpposite(limb.lower, limb.upper, distance)),
            fold(kPi - angleOpposite(distance, limb.upper, limb.lower))};
}

void PoseFace(std::array<Pose, kJointCount>& poses, const Posture& posture) {
    poses[eyes].scale.y = posture.eyesOpen;
    // The mouth turns and stretches in the plane of the skin, which slopes under the nose.
    const vec3 outward = Direction(OnHead(kMouthPlace) - kHeadCenter);
    if (posture.smile < 0) poses[mouth].rotation = glm::angleAxis(kPi, outward);
    // The floor keeps the mouth from vanishing as a smile passes through 0.
    const float open = std::max(std::abs(posture.smile), 0.35f);
    poses[mouth].scale = {0.75f + 0.3f * open, open, open};
    for (const float side : kSides) {
        Pose& pose = poses[Sided(brow, side)];
        // Raised brows tilt by at most 7.2 degrees, though their lift below follows the full
        // value.
        pose.rotation = glm::angleAxis(glm::radians(kScowlDegrees * std::max(posture.scowl, -0.3f)) * side,
                                       -Direction(OnHead(kBrowPlace * vec2(side, 1)) - kHeadCenter));
        pose.position += posture.scowl * vec3(0, -0.009f, -0.003f);
    }
}

}  // namespace

std::array<Pose, kJointCount> Solve(const Skeleton& skeleton, const Posture& posture) {
    std::array<Pose, kJointCount> poses;
    // Must come before PoseFace, which shifts the brows from these resting offsets.
    for (int joint = 0; joint < kJointCount; ++joint) poses[joint].position = skeleton.Offset(joint);
    poses[hips] = At(posture.hipsPlace, posture.hipsTurn);
    poses[chest].rotation = Euler(posture.chestTurn);
    poses[head].rotation = Euler(posture.headTurn);
    PoseFace(poses, posture);

    const mat4 intoHips = glm::inverse(poses[hips].Matrix());
    const mat4 intoChest = glm::inverse(poses[chest].Matrix()) * intoHips;
    for (const float side : kSides) {
        const int pair = side < 0;
        Pose &shoulder = poses[Sided(upperArm, side)], &elbow = poses[Sided(forearm, side)];
        const vec3 hand = vec3(intoChest * vec4(posture.hands[pair], 1)) - shoulder.position;
        // The elbow points backwards for a hanging hand, and outwards and down once the hand nears
        // shoulder height.
        const vec3 elbowPole =
            glm::mix(vec3(0.3f * side, 0, 1), vec3(side, -0.8f, 0), glm::smoothstep(-0.45f, -0.15f, hand.y));
        std::tie(shoulder.rotation, elbow.rotation) = Reach(kArm, hand, elbowPole);

        Pose &hip = poses[Sided(thigh, side)], &knee = poses[Sided(shin, side)];
        const vec3 ankle = vec3(intoHips * vec4(posture.ankles[pair], 1)) - hip.position;
        std::tie(hip.rotation, knee.rotation) = Reach(kLeg, ankle, {0, 0, -1});
        // Undoes the turns of the hips, thigh and shin, so the foot keeps its angle to the ground
        // whatever the leg does. The toes point 7 degrees outwards.
        poses[Sided(foot, side)].rotation = glm::inverse(poses[hips].rotation * hip.rotation * knee.rotation) *
                                            Euler({posture.toesUp[pair], -7 * side, 0});
    }
    return poses;
}

}  // namespace art
