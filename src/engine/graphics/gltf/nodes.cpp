/*
 * Builds the model's node tree from a glTF file. A first pass turns each node into a pose, extras,
 * mesh parts and joints, at the same index as in the file, since skins, children and animations
 * refer to nodes by that number. A second pass links parents and children, and refuses links that
 * would not form a tree. Code that climbs the parent links depends on that to come to an end.
 */
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/gltf/sections.h"

namespace ember::gltf {
namespace {

constexpr int kMatrixSize = 16;

// The lengths of the matrix's first three columns are the scale; what is left after dividing by
// them is the rotation, and the fourth column is the position.
NodePose Decompose(const glm::mat4& matrix) {
    glm::mat3 axes(matrix);
    glm::vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A quaternion cannot hold a mirroring, so the x scale takes the sign. The diagonal (2, 3, -4)
    // becomes scale (-2, 3, 4) with a half turn about y, which multiplies back to the same matrix.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= scale[axis];
    return {glm::vec3(matrix[3]), glm::quat_cast(axes), scale};
}

NodePose ReadPose(const tinygltf::Node& node) {
    // A full matrix takes precedence over the separate parts; parts that are absent keep the
    // defaults of NodePose.
    if (node.matrix.size() == kMatrixSize) return Decompose(glm::make_mat4(node.matrix.data()));
    NodePose pose;
    if (node.translation.size() == 3) pose.position = glm::make_vec3(node.translation.data());
    // glTF stores x, y, z, w, while the glm constructor takes w first.
    if (const auto& r = node.rotation; r.size() == 4) pose.rotation = glm::dquat(r[3], r[0], r[1], r[2]);
    if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
    return pose;
}

float ReadNumber(const tinygltf::Value& value) {
    Require(value.IsNumber(), "a node's extras lack a number");
    return static_cast<float>(value.GetNumberAsDouble());
}

glm::vec3 ReadVector(const tinygltf::Value& object, const char* key) {
    Require(object.Has(key) && object.Get(key).ArrayLen() == 3, "a node's extras lack a vector");
    const tinygltf::Value& numbers = object.Get(key);
    return {ReadNumber(numbers.Get(0)), ReadNumber(numbers.Get(1)), ReadNumber(numbers.Get(2))};
}

NodeExtras ReadExtras(const tinygltf::Value& source) {
    // An absent key counts as false, so a node without extras simply gets no flags.
    const auto flag = [&](const char* key) { return source.Has(key) && source.Get(key).Get<bool>(); };
    NodeExtras extras{.meshCollider = flag("meshCollider"),
                      .trigger = flag("trigger"),
                      .hidden = flag("hidden"),
                      .moves = flag("moves")};
    if (source.Has("box")) {
        // The file gives centre and full size, Bounds takes two corners: centre (0, 1, 0) with
        // size (2, 2, 2) runs from (-1, 0, -1) to (1, 2, 1).
        const glm::vec3 center = ReadVector(source.Get("box"), "center");
        const glm::vec3 half = ReadVector(source.Get("box"), "size") * 0.5f;
        extras.box = Bounds{center - half, center + half};
    }
    if (source.Has("lightmap")) extras.lightmap = static_cast<int>(ReadNumber(source.Get("lightmap")));
    if (source.Has("contactShadow")) extras.contactShadow = ReadNumber(source.Get("contactShadow"));
    return extras;
}

// Keeps the joints in the skin's order, because the vertices name a joint by its place in this
// list.
std::vector<ModelJoint> ReadJoints(const tinygltf::Model& file, const tinygltf::Skin& skin) {
    Require(skin.joints.size() <= MeshRenderer::kMaxJoints, "a skin has too many joints");
    const Accessor matrices(file, skin.inverseBindMatrices);
    std::vector<ModelJoint> joints(skin.joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Called only for its range check, so that the stored node number is a valid index.
        At(file.nodes, skin.joints[i]);
        joints[i].node = skin.joints[i];
        // The numbers come column by column: number 13 goes to column 3, row 1, the y of the
        // translation.
        for (int n = 0; n < kMatrixSize; ++n) joints[i].inverseBind[n / 4][n % 4] = matrices.Number(i, n);
    }
    return joints;
}

void Adopt(std::vector<ModelNode>& nodes, std::size_t parent, int child) {
    Require(!At(nodes, child).parent, "a node has two parents");
    // The climb starts at the parent itself, so a node that lists itself as a child is caught too.
    // Nothing is linked until both checks have passed.
    for (std::optional<std::size_t> above = parent; above; above = nodes[*above].parent) {
        Require(*above != static_cast<std::size_t>(child), "a node lies below itself");
    }
    nodes[child].parent = parent;
    nodes[parent].children.push_back(child);
}

}  // namespace

std::vector<ModelNode> ReadNodes(const tinygltf::Model& file, const Meshes& meshes) {
    std::vector<ModelNode> nodes;
    for (const tinygltf::Node& source : file.nodes) {
        ModelNode node{.name = source.name, .pose = ReadPose(source), .extras = ReadExtras(source.extras)};
        if (source.mesh >= 0) node.parts = At(meshes, source.mesh);
        if (source.skin >= 0) node.joints = ReadJoints(file, At(file.skins, source.skin));
        nodes.push_back(std::move(node));
    }
    // A child may come later in the file than its parent, so linking waits until all nodes exist.
    for (std::size_t parent = 0; parent < nodes.size(); ++parent) {
        for (const int child : file.nodes[parent].children) Adopt(nodes, parent, child);
    }
    return nodes;
}

}  // namespace ember::gltf
