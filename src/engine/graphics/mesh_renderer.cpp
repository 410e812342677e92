#include "engine/graphics/mesh_renderer.h"

namespace ember {
namespace {

/// Metres by which bones may carry a skin beyond its bind pose; too little, and limbs vanish at the screen's edge.
constexpr float kSkinReach = 0.6f;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    Bounds local;
    for (const MeshPart& part : parts_) local.Include(part.mesh->LocalBounds());
    if (!joints.empty()) local = {local.min - kSkinReach, local.max + kSkinReach};
    return local.Transformed(Object().WorldMatrix());
}

Material& MeshRenderer::OwnMaterial() {
    MaterialPtr& material = parts_.front().material;
    if (!ownsMaterial_) material = std::make_shared<Material>(*material);
    ownsMaterial_ = true;
    return *material;
}

void MeshRenderer::SetMaterial(const MaterialPtr& material) {
    for (MeshPart& part : parts_) part.material = material;
    ownsMaterial_ = false;
}

void SetMaterialInChildren(SceneObject& root, const MaterialPtr& material) {
    root.ForEachInSubtree([&](SceneObject& object) {
        if (auto* renderer = object.TryGet<MeshRenderer>()) renderer->SetMaterial(material);
    });
}

}  // namespace ember
