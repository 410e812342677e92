#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/drawn_component.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace ember {

struct MeshPart {
    MeshPtr mesh;
    MaterialPtr material;
};

/// A bone that bends a mesh.
struct Joint {
    Ref<SceneObject> object;
    glm::mat4 inverseBind{1};
};

/// Draws meshes at its object's pose.
class MeshRenderer final : public DrawnComponent<MeshRenderer> {
public:
    /// The most that a skin may have.
    static constexpr std::size_t kMaxJoints = 48;

    /// There must be at least one part.
    explicit MeshRenderer(std::vector<MeshPart> parts) : parts_(std::move(parts)) {}

    std::optional<std::size_t> lightmapSlot;  ///< None for a thing that moves.
    std::vector<Joint> joints;                ///< Empty unless skinned.

    std::span<const MeshPart> Parts() const { return parts_; }
    Bounds WorldBounds() const;

    /// The first part's material, which other renderers may be using too.
    const MaterialPtr& SharedMaterial() const { return parts_.front().material; }
    /// The first part's material, copied on first use so that a change shows on this renderer alone.
    Material& OwnMaterial();
    /// Draws every part with `material`, shared.
    void SetMaterial(const MaterialPtr& material);

private:
    std::vector<MeshPart> parts_;
    bool ownsMaterial_ = false;
};

/// Gives `material` to every renderer on and below `root`, hidden ones included.
void SetMaterialInChildren(SceneObject& root, const MaterialPtr& material);

}  // namespace ember
