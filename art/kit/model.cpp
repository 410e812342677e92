/*
 * Builds and searches a tree of named nodes, and makes and samples the key frames that move them.
 * The building methods return a reference, so that calls chain: Add gives back the new child, the
 * others the node they were called on. Walk carries poses down the tree as matrices, and GetBounds
 * and FitCollider rest on it. A fitted collider is a snapshot and doesn't grow with geometry drawn
 * later.
 */
#include "kit/model.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "kit/image.h"

namespace art {
namespace {

/// Breadth first, so that a child wins over a deeper namesake.
const Node& FindBelow(const Node& top, const std::string& name) {
    // The top node itself is not tested. Growing the vector moves its pointers but not the nodes
    // they point to, so the inner loop may push while it runs.
    std::vector<const Node*> queue{&top};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const Node& child : queue[next]->children) {
            if (child.name == name) return child;
            queue.push_back(&child);
        }
    }
    throw std::runtime_error("No node named " + name + " below '" + top.name + "'");
}

}  // namespace

Texture MakeTexture(Image image) {
    return std::make_shared<const Image>(std::move(image));
}

Node& Node::Add(Node child) {
    return children.emplace_back(std::move(child));
}

Node& Node::Add(std::string childName, const Pose& childPose) {
    return Add(Node{std::move(childName), childPose});
}

Node& Node::Add(std::string childName, const Mesh& mesh, const Material& material, const Pose& childPose) {
    return Add(std::move(childName), childPose).Draw(mesh, material);
}

Node& Node::Draw(const Mesh& mesh, const Material& material) {
    if (mesh.indices.empty()) return *this;
    // The match is by name alone: a later material of the same name adds its triangles, but its
    // other settings are ignored.
    const auto same = std::ranges::find(primitives, material.name, [](const Primitive& p) { return p.material.name; });
    (same != primitives.end() ? *same : primitives.emplace_back(Mesh(), material)).mesh += mesh;
    return *this;
}

Node& Node::Collider(vec3 center, vec3 size) {
    extras.box = {center, size};
    return *this;
}

Node& Node::FitCollider(float margin) {
    const Bounds bounds = GetBounds();
    return Collider(bounds.Center(), bounds.Size() + 2 * margin);
}

Node& Node::Trigger(vec3 center, vec3 size) {
    extras.trigger = true;
    return Collider(center, size);
}

Node& Node::Hidden() {
    extras.hidden = true;
    return *this;
}

Node& Node::Moves() {
    extras.moves = true;
    return *this;
}

Node& Node::ContactShadow(float radius) {
    extras.contactShadow = radius;
    return *this;
}

// "grill/lid" finds "grill" at any depth below this node, then "lid" at any depth below that. It
// doesn't go back to try a second "grill" if the first has no lid.
const Node& Node::Find(const std::string& path) const {
    const std::size_t slash = path.find('/');
    const Node& first = FindBelow(*this, path.substr(0, slash));
    return slash == std::string::npos ? first : first.Find(path.substr(slash + 1));
}

Node& Node::Find(const std::string& path) {
    return const_cast<Node&>(std::as_const(*this).Find(path));
}

void Node::Walk(const std::function<bool(const Node&, const mat4&)>& visit, const mat4& parent) const {
    const mat4 matrix = parent * pose.Matrix();
    if (!visit(*this, matrix)) return;
    for (const Node& child : children) child.Walk(visit, matrix);
}

Bounds Node::GetBounds() const {
    Bounds bounds;
    const auto include = [&](const Node& node, const mat4& matrix) {
        for (const Primitive& primitive : node.primitives) {
            for (const Vertex& vertex : primitive.mesh.vertices) bounds.Include(matrix * vec4(vertex.position, 1));
        }
        return true;
    };
    // Visited by hand with an identity matrix, because Walk would apply this node's own pose and
    // give bounds in the parent's space.
    include(*this, mat4(1));
    for (const Node& child : children) child.Walk(include);
    return bounds;
}

Pose Track::Sample(float seconds) const {
    // Finds the first key later than the time, so past the two early returns the divisor is above
    // zero even if keys share a time. With keys at 0 s and 2 s, 0.5 s blends by 0.25. The track
    // needs at least one key.
    const auto after = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (after == keys.begin()) return keys.front().pose;
    if (after == keys.end()) return keys.back().pose;
    const Key &from = after[-1], &to = *after;
    const float blend = (seconds - from.seconds) / (to.seconds - from.seconds);
    return {glm::mix(from.pose.position, to.pose.position, blend),
            glm::slerp(from.pose.rotation, to.pose.rotation, blend), glm::mix(from.pose.scale, to.pose.scale, blend)};
}

// Both ends get a key: 4 steps over 2 s give 5 keys, at 0, 0.5, 1, 1.5 and 2 s. `steps` divides,
// so it must be above 0.
Clip& Clip::Animate(std::string node, float seconds, int steps, const std::function<Pose(float)>& poseAt) {
    Track& track = tracks.emplace_back(std::move(node));
    for (int step = 0; step <= steps; ++step) {
        const float phase = float(step) / steps;
        track.keys.push_back({seconds * phase, poseAt(phase)});
    }
    return *this;
}

}  // namespace art
