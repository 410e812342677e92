/*
 * Flattens a tree of nodes into one mesh and answers ray queries on it through Embree. The
 * constructor gathers triangles, materials and lamps first and builds the search trees last,
 * because sorting triangles into solid and see-through needs the finished mesh and its materials.
 * Each tree numbers its own triangles but reports hits in the merged mesh's numbering, so a hit
 * from either can be passed to VertexAt or MaterialOf.
 */
#include "tracer/scene.h"

#include <embree3/rtcore.h>

#include "kit/image.h"

namespace art {
namespace {

// The values follow Embree's field order: origin, near limit, direction, time, far limit, mask,
// id, flags. Embree measures distance in multiples of the direction's length, so the ray's length
// is a true distance only if the direction is a unit vector.
RTCRay ToEmbree(const Ray& ray) {
    const vec3 from = ray.origin, along = ray.direction;
    return {from.x, from.y, from.z, 0, along.x, along.y, along.z, 0, ray.length, ~0u, 0, 0};
}

/// Embree's search tree over some of a mesh's triangles.
class Tree {
public:
    Tree(const Mesh& mesh, const std::function<bool(std::uint32_t)>& holds) {
        for (std::uint32_t i = 0; i < mesh.TriangleCount(); ++i) {
            if (holds(i)) triangles_.push_back(i);
        }
        // Robust mode keeps rays from slipping through the edge between two adjoining triangles.
        rtcSetSceneFlags(scene_, RTC_SCENE_FLAG_ROBUST);
        RTCGeometry geometry = rtcNewGeometry(device_, RTC_GEOMETRY_TYPE_TRIANGLE);
        // Every vertex is copied, even those no held triangle uses, so the mesh's indices stay
        // valid unchanged.
        auto* points = static_cast<vec3*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(vec3), mesh.vertices.size()));
        auto* corners = static_cast<std::uint32_t*>(rtcSetNewGeometryBuffer(
            geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, sizeof(glm::uvec3), triangles_.size()));
        for (const Vertex& vertex : mesh.vertices) *points++ = vertex.position;
        for (const std::uint32_t triangle : triangles_) corners = std::copy_n(&mesh.indices[triangle * 3], 3, corners);
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(scene_, geometry);
        // The scene keeps its own reference to the attached geometry, so this one can be given up.
        rtcReleaseGeometry(geometry);
        rtcCommitScene(scene_);
    }
    Tree(const Tree&) = delete;
    ~Tree() {
        rtcReleaseScene(scene_);
        rtcReleaseDevice(device_);
    }

    std::optional<Hit> Cast(const Ray& ray) const {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRayHit query{ToEmbree(ray)};
        // Embree writes the hit only when there is one, so this value has to be set beforehand for
        // a miss to be recognised.
        query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
        rtcIntersect1(scene_, &context, &query);
        const RTCHit& hit = query.hit;
        if (hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
        // The normal is not of unit length, but only the sign counts: a ray running along with it
        // meets the back.
        const bool behind = glm::dot(vec3(hit.Ng_x, hit.Ng_y, hit.Ng_z), ray.direction) > 0;
        return Hit{{triangles_[hit.primID], {hit.u, hit.v}}, query.ray.tfar, behind};
    }

    bool IsBlocked(const Ray& ray) const {
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        RTCRay query = ToEmbree(ray);
        rtcOccluded1(scene_, &context, &query);
        // Embree reports any hit by setting tfar to minus infinity, without looking for the
        // nearest.
        return query.tfar < 0;
    }

private:
    // Built on one thread, the tree is always the same, and so is the winner where two triangles coincide.
    RTCDevice device_ = rtcNewDevice("threads=1");
    RTCScene scene_ = rtcNewScene(device_);
    // Leads from Embree's numbering back to the mesh's: if triangles 2 and 5 are held, primitive 1
    // is triangle 5.
    std::vector<std::uint32_t> triangles_;
};

}  // namespace

struct Scene::Trees {
    Tree solid;
    Tree seeThrough;
};

Scene::Scene(const Node& root, const Filter& filter) {
    root.Walk([&](const Node& node, const mat4& matrix) {
        // The root is taken even if the filter would reject it.
        if (&node != &root && !filter(node)) return false;
        AddNode(node, matrix);
        return true;
    });
    trees_.reset(new Trees{{mesh_, [&](std::uint32_t triangle) { return !MaterialOf(triangle).IsSeeThrough(); }},
                           {mesh_, [&](std::uint32_t triangle) { return MaterialOf(triangle).IsSeeThrough(); }}});
}

Scene::~Scene() = default;

void Scene::AddNode(const Node& node, const mat4& matrix) {
    // Lamps are collected before the check below, so a collider or a node scaled to zero still
    // gives its light.
    if (node.extras.lamp) lamps_.push_back({*node.extras.lamp, matrix[3]});
    if (node.extras.meshCollider || glm::determinant(matrix) == 0) return;
    for (const Primitive& primitive : node.primitives) {
        mesh_ += primitive.mesh.Transformed(matrix);
        // The new triangles get the index that the part pushed next will have, so this must come
        // before the push. With 10 triangles present and 4 added, entries 10 to 13 are filled and
        // the older ones stay.
        partOf_.resize(mesh_.TriangleCount(), parts_.size());
        parts_.push_back({primitive.material, node.extras.lightmap.has_value()});
    }
}

std::optional<Hit> Scene::Cast(const Ray& ray) const {
    return trees_->solid.Cast(ray);
}

std::optional<Hit> Scene::CastAtSeeThrough(const Ray& ray) const {
    return trees_->seeThrough.Cast(ray);
}

bool Scene::IsBlocked(const Ray& ray) const {
    return trees_->solid.IsBlocked(ray);
}

Vertex Scene::VertexAt(const Spot& spot) const {
    const std::uint32_t* corners = &mesh_.indices[spot.triangle * 3];
    const Vertex &a = mesh_.vertices[corners[0]], &b = mesh_.vertices[corners[1]], &c = mesh_.vertices[corners[2]];
    // Weights of 0.25 and 0.5 take a quarter of b, half of c and the remaining quarter of a.
    const auto blend = [&](auto field) {
        return a.*field + (b.*field - a.*field) * spot.weights.x + (c.*field - a.*field) * spot.weights.y;
    };
    return {blend(&Vertex::position), Direction(blend(&Vertex::normal)), blend(&Vertex::color), blend(&Vertex::uv),
            blend(&Vertex::lightmapUv)};
}

vec4 AlbedoAt(const Material& material, const Vertex& vertex) {
    const vec4 plain(glm::min(material.color, 1.f) * glm::clamp(vertex.color, 0.f, 1.f), material.opacity);
    return material.texture ? plain * material.texture->Sample(vertex.uv) : plain;
}

}  // namespace art
