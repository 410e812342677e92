#include "engine/graphics/world_view.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/enclosure.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"

namespace ember {
namespace {

struct Sighting {
    const MeshRenderer* renderer;
    Vec3 center;
    bool inHand;
    float distance;
};

std::vector<Bounds> RoomsOutOfSight(const Vec3& eye) {
    std::vector<Bounds> rooms;
    for (const Enclosure* enclosure : Enclosure::AllLive()) {
        const Bounds room = Bounds{Vec3(-0.5f), Vec3(0.5f)}.Transformed(enclosure->Object().WorldMatrix());
        if (room.DistanceTo(eye) > enclosure->sightDistance) rooms.push_back(room);
    }
    return rooms;
}

/// Near to far, the hand first.
std::vector<Sighting> FindVisible(const Camera& camera, const WorldView& view) {
    const Frustum frustum(view.viewProjection);
    const std::vector<Bounds> farRooms = RoomsOutOfSight(view.eye);
    std::vector<Sighting> visible;
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds)) continue;
        if (std::ranges::any_of(farRooms, [&](const Bounds& room) { return room.Contains(bounds); })) continue;
        // The distance to the box puts a room before what stands in it; the one to the centre mends that.
        const float distance = bounds.DistanceTo(view.eye) + glm::distance(bounds.Center(), view.eye);
        visible.push_back({renderer, bounds.Center(), renderer->Object().IsWithin(camera.Object()), distance});
    }
    std::ranges::stable_sort(visible, {}, [](const Sighting& seen) { return std::pair(!seen.inHand, seen.distance); });
    return visible;
}

std::vector<Mat4> PoseJoints(const MeshRenderer& renderer) {
    std::vector<Mat4> matrices;
    if (renderer.joints.empty()) return matrices;
    for (const SceneObject* object = &renderer.Object(); object; object = object->Parent()) {
        if (auto* animator = object->TryGet<Animator>()) animator->ApplyPose();
    }
    for (const Joint& joint : renderer.joints) {
        matrices.push_back(joint.object ? joint.object->WorldMatrix() * joint.inverseBind
                                        : renderer.Object().WorldMatrix());
    }
    return matrices;
}

/// One draw for each part, not yet lit.
std::vector<MeshDraw> DrawsOf(const MeshRenderer& renderer) {
    const std::vector<Mat4> joints = PoseJoints(renderer);
    const Mat4& world = renderer.Object().WorldMatrix();
    std::vector<MeshDraw> draws;
    for (const MeshPart& part : renderer.Parts()) {
        draws.push_back({.mesh = part.mesh.get(),
                         .material = part.material.get(),
                         .instances = {{world}},
                         .joints = joints,
                         .mirrored = glm::determinant(glm::mat3(world)) < 0});
    }
    return draws;
}

const Lightmap* LightmapOf(const MeshRenderer& renderer, const SceneLighting& lighting) {
    if (!renderer.lightmapSlot || *renderer.lightmapSlot >= lighting.lightmaps.size()) return nullptr;
    const Lightmap& lightmap = lighting.lightmaps[*renderer.lightmapSlot];
    return lightmap.color ? &lightmap : nullptr;
}

bool CanShareCall(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.material == b.material && a.lightmap == b.lightmap && a.inHand == b.inHand &&
           a.mirrored == b.mirrored && a.joints.empty() && b.joints.empty();
}

void AddBatched(std::vector<MeshDraw>& draws, MeshDraw draw) {
    const auto like = std::ranges::find_if(draws, [&](const MeshDraw& other) { return CanShareCall(draw, other); });
    if (like == draws.end()) return draws.push_back(std::move(draw));
    like->instances.push_back(draw.instances.front());
}

}  // namespace

void CollectMeshes(const Camera& camera, WorldView& view) {
    for (const Sighting& seen : FindVisible(camera, view)) {
        const Lightmap* lightmap = LightmapOf(*seen.renderer, *view.lighting);
        // What is in the hand may be inside a wall, where the probes know no light.
        const AmbientCube light = view.lighting->LightAt(seen.inHand ? view.eye : seen.center);
        for (MeshDraw& draw : DrawsOf(*seen.renderer)) {
            draw.lightmap = lightmap;
            draw.inHand = seen.inHand;
            draw.instances.front().light = light;
            AddBatched(draw.material->transparent ? view.transparent : view.opaque, std::move(draw));
        }
    }
    std::ranges::reverse(view.transparent);
    for (MeshDraw& draw : view.transparent) std::ranges::reverse(draw.instances);
}

void CollectOutlines(const Camera& camera, WorldView& view) {
    for (const Outline* outline : Outline::AllLive()) {
        if (outline->Object().IsWithin(camera.Object())) continue;
        OutlineDraw& drawn = view.outlines.emplace_back(OutlineDraw{outline->color});
        outline->Object().ForEachInSubtree([&](const SceneObject& object) {
            const auto* renderer = object.TryGet<MeshRenderer>();
            if (!renderer || !renderer->IsLive()) return;
            for (MeshDraw& draw : DrawsOf(*renderer)) drawn.meshes.push_back(std::move(draw));
        });
    }
}

WorldView BuildWorldView(const Camera& camera, float aspect) {
    WorldView view{.viewProjection = camera.Projection(aspect) * camera.View(),
                   .eye = camera.Object().Position(),
                   .time = static_cast<float>(App().Time().GameTime()),
                   .lighting = &CurrentLighting()};
    CollectMeshes(camera, view);
    CollectOutlines(camera, view);
    CollectShadows(camera, view);
    CollectParticles(camera, view);
    return view;
}

}  // namespace ember
