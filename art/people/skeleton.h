#pragma once

#include <array>

#include "kit/model.h"

namespace art {

/// Each joint of the left side comes straight after its twin on the right (+X).
enum Joint {
    hips,
    chest,
    head,
    eyes,
    mouth,
    brow,
    upperArm = brow + 2,
    forearm = upperArm + 2,
    thigh = forearm + 2,
    shin = thigh + 2,
    foot = shin + 2,
    kJointCount = foot + 2
};

/// `side` is 1 for the right and -1 for the left.
constexpr int Sided(Joint joint, float side) {
    return joint + (side < 0);
}
constexpr float kSides[] = {1, -1};

// Heights at rest, in metres. Everyone shares them, so that everyone fits the chairs.
constexpr float kAnkleHeight = 0.07f;
constexpr float kKneeHeight = 0.46f;
constexpr float kHipHeight = 0.82f;
constexpr float kWaistHeight = 0.93f;
constexpr float kHandHeight = 0.76f;
constexpr float kElbowHeight = 1.03f;
constexpr float kShoulderHeight = 1.265f;
constexpr float kNeckHeight = 1.37f;
constexpr vec3 kHeadCenter(0, 1.535f, -0.01f);
constexpr vec3 kHeadRadii(0.162f, 0.172f, 0.158f);

// Places on the face, as degrees to the right of and above the nose's line.
constexpr vec2 kEyePlace(22, 1);
constexpr vec2 kBrowPlace(23, 18);
constexpr vec2 kMouthPlace(0, -27);

/// The point of the head at a place; a swell above 1 is clear of the skin.
vec3 OnHead(vec2 place, float swell = 1);

/// The joints at rest: upright, limbs hanging straight, none rotated.
struct Skeleton {
    explicit Skeleton(float build);

    std::array<vec3, kJointCount> positions;

    static int Parent(int joint);
    static std::string Name(int joint);
    /// A joint's position relative to its parent.
    vec3 Offset(int joint) const { return positions[joint] - (joint == hips ? vec3(0) : positions[Parent(joint)]); }
    /// Adds the joints to a node of the model, as its skin.
    void AddTo(Model& model, Node& parent) const;
};

/// A mesh that moves with one joint.
Mesh Bound(const Mesh& mesh, int joint);
/// A mesh that follows one joint above a height and another below it, bending smoothly within `span` of it.
Mesh Bound(const Mesh& mesh, int above, int below, float height, float span);
/// A mesh bound to the right side's joints, and its mirror image bound to the left's.
Mesh BothSides(const Mesh& right);

}  // namespace art
