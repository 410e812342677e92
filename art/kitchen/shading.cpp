#include "kitchen/shading.h"

#include <utility>

#include "props/parts.h"
#include "tracer/scene.h"

namespace art {
namespace {

constexpr int kRays = 48;
/// Metres within which one surface shades another. Further, and whole sides of a prop go dark.
constexpr float kReach = 0.14f;
constexpr float kRayLift = 0.003f;
/// Warm, since grey shade makes food look stale.
constexpr Color kDeepestShade{0.42f, 0.28f, 0.22f};
/// A contact shadow's radius, as a part of the prop's narrower side. Much less, and it hides under the prop.
constexpr float kShadowShare = 0.75f;

/// From 0 in the open to 1 in a closed corner.
float Enclosure(const Scene& surroundings, const Vertex& vertex) {
    const vec3 across = Perpendicular(vertex.normal), along = glm::cross(vertex.normal, across);
    float blocked = 0;
    for (int i = 0; i < kRays; ++i) {
        const float spread = (i + 0.5f) / kRays, angle = i * kGoldenAngle;
        const vec3 direction = std::sqrt(spread) * (across * std::cos(angle) + along * std::sin(angle)) +
                               std::sqrt(1 - spread) * vertex.normal;
        const auto hit = surroundings.Cast({vertex.position + vertex.normal * kRayLift, direction, kReach});
        // A vertex buried in another part sees that part's back, and must not blacken the face that it belongs to.
        if (hit && !hit->behind) blocked += 1 - 0.5f * hit->distance / kReach;
    }
    return blocked / kRays;
}

/// A part is shaded by itself and by what holds it, but not by its siblings, which come and go.
void ShadeHollows(Node& part, const Node& holder) {
    if (!part.primitives.empty() && part.pose.scale == vec3(1)) {
        Node occluders{.primitives = holder.primitives};
        occluders.Add(Node{.pose = part.pose, .primitives = part.primitives});
        const Scene surroundings(occluders);
        for (Primitive& primitive : part.primitives) {
            if (primitive.material.unlit || primitive.material.IsSeeThrough()) continue;
            const Mesh placed = primitive.mesh.Posed(part.pose);
            for (std::size_t i = 0; i < placed.vertices.size(); ++i) {
                primitive.mesh.vertices[i].color *=
                    glm::mix(Color(1), kDeepestShade, Enclosure(surroundings, placed.vertices[i]));
            }
        }
    }
    for (Node& child : part.children) ShadeHollows(child, part);
}

}  // namespace

void ShadeProps(Model& model) {
    for (Node& prop : model.children) {
        if (prop.name.find("_spot") != std::string::npos) continue;
        if (const auto& box = prop.extras.box) prop.ContactShadow(kShadowShare * std::min(box->size.x, box->size.z));

        const Pose pose = std::exchange(prop.pose, {});  // At the origin, copies come out alike and share one mesh.
        ShadeHollows(prop, model);
        prop.pose = pose;
    }
}

}  // namespace art
