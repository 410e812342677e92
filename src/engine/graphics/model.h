#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/graphics/material.h"

namespace ember {

class SceneObject;
struct ModelData;

/// The contents of a glTF file, from which scene objects are made. Each node becomes an object of the same name, with
/// a MeshRenderer if it has a mesh, and with whatever its extras ask for: `box` and `meshCollider` (colliders),
/// `trigger`, `hidden`, `lightmap`, `contactShadow`. Asking for a name that the file lacks is a ContentError.
class Model {
public:
    Model(std::string path, ModelData data);
    ~Model();

    /// A new object, named after the file, with every root node as a child.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A new copy of the node called `name` with all below it, where it stands in the model: that pose becomes its pose
    /// relative to `parent`.
    SceneObject& InstantiateNode(std::string_view name, SceneObject* parent = nullptr) const;
    /// Like InstantiateNode, but only for looking at: no colliders and no shadow, and every mesh in `material`.
    SceneObject& InstantiateShape(std::string_view name, const MaterialPtr& material,
                                  SceneObject* parent = nullptr) const;

    bool HasNode(std::string_view name) const;
    /// Shared by every object made from this model, in this scene and in later ones.
    MaterialPtr FindMaterial(std::string_view name) const;
    ClipPtr FindClip(std::string_view name) const;

    const ModelData& Data() const { return *data_; }

private:
    std::size_t IndexOf(std::string_view node) const;

    std::string path_;
    std::unique_ptr<const ModelData> data_;
};

/// The model at `path` below the asset folder, such as "models/town.glb"; read once per application, which keeps it.
/// Throws a ContentError if it is missing or damaged.
const Model& LoadModel(const std::string& path);

}  // namespace ember
