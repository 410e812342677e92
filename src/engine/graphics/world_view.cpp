/*
 * Turns the live scene into the WorldView that is then drawn. Renderers are first culled by
 * frustum, apparent size and far rooms and sorted near to far. All that remain then offer their
 * occluders to one Sight, and only after that does CollectMeshes ask it what can be seen. What
 * passes is lit, cut down to its visible clusters if it has a lightmap slot, and merged into
 * instanced draws. The view keeps bare pointers to meshes, materials and lightmaps, so these must
 * outlive it.
 */
#include "engine/graphics/world_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/enclosure.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/sight.h"

namespace ember {
namespace {

/// A box smaller than this part of its distance covers a pixel or two at most.
constexpr float kLeastApparentSize = 0.003f;

struct Sighting {
    const MeshRenderer* renderer;
    Bounds bounds;
    bool inHand;
    // A sorting key from SortingDistance, not metres: for a small box it is about twice the real
    // distance.
    float distance;
};

/// The distance to the box alone would put a room before what stands in it.
float SortingDistance(const Bounds& bounds, Vec3 eye) {
    // Take an eye inside a room whose centre is 4 m away: the room gets 0 + 4 = 4. A chair in it,
    // with its box 1 m and its centre 1.5 m away, gets 2.5 and so comes first.
    return bounds.DistanceTo(eye) + glm::distance(bounds.Center(), eye);
}

bool IsSpeck(const Bounds& bounds, Vec3 eye) {
    // At 100 m a box with a diagonal under 0.3 m is dropped. At distance 0 the strict comparison
    // keeps even a box without size.
    return glm::length(bounds.Size()) < kLeastApparentSize * bounds.DistanceTo(eye);
}

bool IsMirrored(const MeshRenderer& renderer) {
    // The determinant is negative when an odd number of axes is flipped, which also reverses the
    // winding of the triangles.
    return glm::determinant(glm::mat3(renderer.Object().WorldMatrix())) < 0;
}

std::vector<Bounds> RoomsOutOfSight(const Vec3& eye) {
    std::vector<Bounds> rooms;
    for (const Enclosure* enclosure : Enclosure::AllLive()) {
        // The room is a unit cube around the object's origin, so the object's scale gives its
        // size.
        const Bounds room = Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(enclosure->Object().WorldMatrix());
        if (room.DistanceTo(eye) > enclosure->sightDistance) rooms.push_back(room);
    }
    return rooms;
}

/// Near to far, the hand first.
std::vector<Sighting> FindInFrustum(const Camera& camera, const Sight& sight) {
    const Vec3 eye = camera.Object().Position();
    const std::vector<Bounds> farRooms = RoomsOutOfSight(eye);
    std::vector<Sighting> found;
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!sight.InFrustum(bounds) || IsSpeck(bounds, eye)) continue;
        // A far room hides only what lies wholly inside it; a box that sticks out of it stays a
        // candidate.
        if (std::ranges::any_of(farRooms, [&](const Bounds& room) { return room.Contains(bounds); })) continue;
        found.push_back({renderer, bounds, renderer->Object().IsWithin(camera.Object()), SortingDistance(bounds, eye)});
    }
    // False sorts before true, so negating `inHand` puts the hand first. Equal keys keep the order
    // of AllLive.
    std::ranges::stable_sort(found, {}, [](const Sighting& seen) { return std::pair(!seen.inHand, seen.distance); });
    return found;
}

void AddOccluders(const MeshRenderer& renderer, Sight& sight) {
    // An occluder is placed by the world matrix alone, while joints move vertices elsewhere, so a
    // skinned mesh would hide the wrong things. Mirrored meshes are left out as well.
    if (!renderer.joints.empty() || IsMirrored(renderer)) return;
    for (const MeshPart& part : renderer.Parts()) {
        if (!part.material->transparent) sight.AddOccluder(*part.mesh, renderer.Object().WorldMatrix());
    }
}

/// The triangles of the clusters in sight, near to far.
std::vector<std::uint32_t> IndicesInSight(const MeshDraw& draw, const Sight& sight, Vec3 eye) {
    // The draw must still have its single instance, as only the first one's matrix places the
    // clusters.
    std::vector<std::pair<float, const Mesh::Cluster*>> seen;
    for (const Mesh::Cluster& cluster : draw.mesh->Clusters()) {
        const Bounds bounds = cluster.bounds.Transformed(draw.instances.front().world);
        if (sight.Sees(bounds)) seen.emplace_back(SortingDistance(bounds, eye), &cluster);
    }
    // Pairs compare by distance first, and by cluster address on a tie.
    std::ranges::sort(seen);
    std::vector<std::uint32_t> indices;
    for (const auto& [distance, cluster] : seen) {
        indices.insert(indices.end(), cluster->indices.begin(), cluster->indices.end());
    }
    return indices;
}

std::vector<Mat4> PoseJoints(const MeshRenderer& renderer) {
    std::vector<Mat4> matrices;
    if (renderer.joints.empty()) return matrices;
    // Animators on the object and its ancestors must apply their poses before the loop below reads
    // the joints' world matrices.
    for (const SceneObject* object = &renderer.Object(); object; object = object->Parent()) {
        if (auto* animator = object->TryGet<Animator>()) animator->ApplyPose();
    }
    for (const Joint& joint : renderer.joints) {
        // The matrices lead straight from the mesh's bind pose to world space. A joint without an
        // object follows the renderer as if it were rigid.
        matrices.push_back(joint.object ? joint.object->WorldMatrix() * joint.inverseBind
                                        : renderer.Object().WorldMatrix());
    }
    return matrices;
}

/// One draw for each part, not yet lit.
std::vector<MeshDraw> DrawsOf(const MeshRenderer& renderer) {
    // Posing comes before the world matrix is read, so that the matrix includes whatever the pose
    // changes.
    const std::vector<Mat4> joints = PoseJoints(renderer);
    const Mat4& world = renderer.Object().WorldMatrix();
    std::vector<MeshDraw> draws;
    for (const MeshPart& part : renderer.Parts()) {
        draws.push_back({.mesh = part.mesh.get(),
                         .material = part.material.get(),
                         .instances = {{world}},
                         .joints = joints,
                         .mirrored = IsMirrored(renderer)});
    }
    return draws;
}

// Null if the renderer has no slot, the slot is past the end of the list, or its entry has no
// colour image. Otherwise it points into `lighting.lightmaps`.
const Lightmap* LightmapOf(const MeshRenderer& renderer, const SceneLighting& lighting) {
    if (!renderer.lightmapSlot || *renderer.lightmapSlot >= lighting.lightmaps.size()) return nullptr;
    const Lightmap& lightmap = lighting.lightmaps[*renderer.lightmapSlot];
    return lightmap.color ? &lightmap : nullptr;
}

// Empty indices stand for the whole mesh.
bool IsWholeAndRigid(const MeshDraw& draw) {
    return draw.indices.empty() && draw.joints.empty();
}

// The lightmap needs no comparison: only a renderer with a slot can have one, and its draws carry
// indices by now, so they never count as whole.
bool CanShareCall(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.material == b.material && a.inHand == b.inHand && a.mirrored == b.mirrored &&
           IsWholeAndRigid(a) && IsWholeAndRigid(b);
}

// Only the first instance of `draw` is carried over, so it must come with exactly one. A merged
// draw keeps the place in the list of its first, nearest member.
void AddBatched(std::vector<MeshDraw>& draws, MeshDraw draw) {
    const auto like = std::ranges::find_if(draws, [&](const MeshDraw& other) { return CanShareCall(draw, other); });
    if (like == draws.end()) return draws.push_back(std::move(draw));
    like->instances.push_back(draw.instances.front());
}

void CollectMeshes(std::span<const Sighting> candidates, const Sight& sight, WorldView& view) {
    for (const Sighting& seen : candidates) {
        // What is in the hand skips the occlusion test, since a wall that it reaches into would
        // hide it.
        if (!seen.inHand && !sight.Sees(seen.bounds)) continue;
        const Lightmap* lightmap = LightmapOf(*seen.renderer, *view.lighting);
        // What is in the hand may be inside a wall, where the probes know no light.
        const AmbientCube light = view.lighting->LightAt(seen.inHand ? view.eye : seen.bounds.Center());
        for (MeshDraw& draw : DrawsOf(*seen.renderer)) {
            // Scenery is merged into meshes that span whole streets.
            if (seen.renderer->lightmapSlot) {
                draw.indices = IndicesInSight(draw, sight, view.eye);
                // Without this, a mesh with no cluster in sight would pass for a whole one and be
                // drawn entirely.
                if (draw.indices.empty()) continue;
            }
            draw.lightmap = lightmap;
            draw.inHand = seen.inHand;
            // Light belongs to the instance, not the draw, so objects merged into one call keep
            // their own.
            draw.instances.front().light = light;
            AddBatched(draw.material->transparent ? view.transparent : view.opaque, std::move(draw));
        }
    }
    // Draws were gathered near to far, but blending needs the far ones first. Turning the list
    // round also puts the hand last, over the world.
    std::ranges::reverse(view.transparent);
    for (MeshDraw& draw : view.transparent) std::ranges::reverse(draw.instances);
}

// Outlined objects are not tested against the Sight, so they are collected even when something
// hides them.
void CollectOutlines(const Camera& camera, WorldView& view) {
    for (const Outline* outline : Outline::AllLive()) {
        if (outline->Object().IsWithin(camera.Object())) continue;
        OutlineDraw& drawn = view.outlines.emplace_back(OutlineDraw{outline->color});
        outline->Object().ForEachInSubtree([&](const SceneObject& object) {
            const auto* renderer = object.TryGet<MeshRenderer>();
            // The subtree is walked by object, so renderers that are not live turn up here and
            // have to be skipped.
            if (!renderer || !renderer->IsLive()) return;
            for (MeshDraw& draw : DrawsOf(*renderer)) drawn.meshes.push_back(std::move(draw));
        });
    }
}

}  // namespace

WorldView BuildWorldView(const Camera& camera, float aspect) {
    // The lighting must be set before the steps below, which dereference it for meshes and
    // particles.
    WorldView view{.viewProjection = camera.Projection(aspect) * camera.View(),
                   .eye = camera.Object().Position(),
                   .time = static_cast<float>(App().Time().GameTime()),
                   .lighting = &CurrentLighting()};
    Sight sight(view.viewProjection);
    const std::vector<Sighting> candidates = FindInFrustum(camera, sight);
    for (const Sighting& candidate : candidates) AddOccluders(*candidate.renderer, sight);
    CollectMeshes(candidates, sight, view);
    CollectOutlines(camera, view);
    CollectShadows(camera, sight, view);
    CollectParticles(camera, sight, view);
    return view;
}

}  // namespace ember
