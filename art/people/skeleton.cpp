/*
 * Lays out a person's joints at rest, names them, adds them to a model as nested nodes and ties
 * meshes to them by joint number. Names, parents and sides are all worked out from that number, so
 * the two bone tables must keep the order of the Joint enum. A limb needs modelling for the right
 * side only, since BothSides mirrors the mesh and renumbers its joints.
 */
#include "people/skeleton.h"

namespace art {
namespace {

struct Bone {
    const char* name;
    Joint parent;
};

constexpr Bone kMiddleBones[] = {{"hips", hips}, {"chest", hips}, {"head", chest}, {"eyes", head}, {"mouth", head}};
constexpr Bone kPairedBones[] = {{"brow", head},  {"upper_arm", chest}, {"forearm", upperArm},
                                 {"thigh", hips}, {"shin", thigh},      {"foot", shin}};

// From brow on, each bone has two joints: the left forearm is 10, so (10 - 5) / 2 = 2 picks
// "forearm", and the odd remainder makes it the left one.
const Bone& BoneOf(int joint) {
    return joint < brow ? kMiddleBones[joint] : kPairedBones[(joint - brow) / 2];
}

bool IsLeft(int joint) {
    return joint >= brow && (joint - brow) % 2 == 1;
}

// Takes a middle or a right joint; a left one would give the next bone's joint.
int LeftTwin(int joint) {
    return joint < brow ? joint : joint + 1;
}

}  // namespace

vec3 OnHead(vec2 place, float swell) {
    return kHeadCenter + Euler({place.y, -place.x, 0}) * vec3(0, 0, -swell) * kHeadRadii;
}

Skeleton::Skeleton(float build) {
    positions[hips] = {0, kHipHeight, 0};
    positions[chest] = {0, kWaistHeight, 0};
    positions[head] = {0, kNeckHeight, 0};
    positions[eyes] = OnHead({0, kEyePlace.y});
    positions[mouth] = OnHead(kMouthPlace);
    const float shoulder = 0.03f + 0.16f * build, hip = 0.085f * build;
    for (const float side : kSides) {
        positions[Sided(brow, side)] = OnHead(kBrowPlace * vec2(side, 1));
        positions[Sided(upperArm, side)] = {side * shoulder, kShoulderHeight, 0};
        positions[Sided(forearm, side)] = {side * shoulder, kElbowHeight, 0};
        positions[Sided(thigh, side)] = {side * hip, kHipHeight, 0};
        positions[Sided(shin, side)] = {side * hip, kKneeHeight, 0};
        positions[Sided(foot, side)] = {side * hip, kAnkleHeight, 0};
    }
}

int Skeleton::Parent(int joint) {
    return IsLeft(joint) ? LeftTwin(BoneOf(joint).parent) : BoneOf(joint).parent;
}

std::string Skeleton::Name(int joint) {
    return std::string(BoneOf(joint).name) + (joint < brow ? "" : IsLeft(joint) ? "_left" : "_right");
}

void Skeleton::AddTo(Model& model, Node& parent) const {
    // Parents must come before their children in the enum, or Find would look for a node not yet
    // added.
    for (int joint = 0; joint < kJointCount; ++joint) {
        (joint == hips ? parent : parent.Find(Name(Parent(joint)))).Add(Name(joint), At(Offset(joint)));
        model.joints.push_back(Name(joint));
    }
}

Mesh Bound(const Mesh& mesh, int joint) {
    return mesh.Edited([&](Vertex& vertex) { vertex.joints = glm::ivec2(joint); });
}

Mesh Bound(const Mesh& mesh, int above, int below, float height, float span) {
    return mesh.Edited([&](Vertex& vertex) {
        vertex.joints = {above, below};
        // 0 follows `above` and 1 follows `below`, with an even mix at `height` itself; `span`
        // must be more than 0.
        vertex.jointBlend = 1 - glm::smoothstep(height - span, height + span, vertex.position.y);
    });
}

Mesh BothSides(const Mesh& right) {
    return right + right.Scaled({-1, 1, 1}).Edited([](Vertex& vertex) {
        vertex.joints = {LeftTwin(vertex.joints.x), LeftTwin(vertex.joints.y)};
    });
}

}  // namespace art
