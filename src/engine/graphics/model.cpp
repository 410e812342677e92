/*
 * Builds live scene objects from a model's decoded nodes, which stay unchanged and can be copied
 * again and again. Each request finds its node by name, then uses a fresh Copier, which works in
 * two passes: first the tree of objects with their poses, then the renderers, shadows and
 * colliders. Decoded models are kept by path in the application's graphics state, so a path is
 * decoded once.
 */
#include "engine/graphics/model.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/graphics/asset_file.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/model_data.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

// A null parent puts the object straight into the current scene.
SceneObject& NewObject(const std::string& name, SceneObject* parent) {
    return parent ? parent->AddChild(name) : App().GetScene().AddObject(name);
}

void SetPose(SceneObject& object, const NodePose& pose) {
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
    object.SetLocalScale(pose.scale);
}

// Walks up to the root and combines the poses on the way back; this ends because the nodes form
// trees. Without rotation, a node at (0, 0, 3) under a parent at (1, 0, 0) of scale 2 comes out at
// (1, 0, 6).
NodePose PoseInModel(const std::vector<ModelNode>& nodes, std::size_t index) {
    const ModelNode& node = nodes[index];
    if (!node.parent) return node.pose;
    const NodePose above = PoseInModel(nodes, *node.parent);
    return {above.position + above.rotation * (above.scale * node.pose.position), above.rotation * node.pose.rotation,
            above.scale * node.pose.scale};
}

void AddColliders(SceneObject& object, const ModelNode& node) {
    if (const std::optional<Bounds>& box = node.extras.box) {
        object.Add<BoxCollider>(box->Center(), box->Size()).isTrigger = node.extras.trigger;
    }
    // The layer changes for a trigger even if it has no box.
    if (node.extras.trigger) object.SetLayer(Layer::triggers);
    if (!node.extras.meshCollider) return;
    for (const MeshPart& part : node.parts) {
        const std::span<const Vec3> positions = part.mesh->Positions();
        const std::span<const std::uint32_t> indices = part.mesh->Indices();
        // The collider gets copies, because a later call to the mesh's Clusters() may renumber the
        // vertices and end these spans.
        object.Add<MeshCollider>(std::vector(positions.begin(), positions.end()),
                                 std::vector(indices.begin(), indices.end()));
    }
}

/// Makes one copy of some of a model's nodes.
class Copier {
public:
    /// With a `shapeMaterial` the copy has nothing but meshes, all in that material.
    explicit Copier(const std::vector<ModelNode>& nodes, MaterialPtr shapeMaterial = nullptr)
        : nodes_(nodes), copies_(nodes.size()), shapeMaterial_(std::move(shapeMaterial)) {}

    // Starts only at nodes without a parent, since CopyTree reaches the others from there;
    // starting at those too would copy them twice.
    SceneObject& CopyAll(const std::string& name, SceneObject* parent) {
        SceneObject& root = NewObject(name, parent);
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (!nodes_[i].parent) CopyTree(i, &root);
        }
        AddComponents();
        return root;
    }

    // CopyTree gives the top object its pose relative to a parent that is not copied, so that pose
    // is replaced here by the one in the whole model. The nodes below keep their local poses.
    SceneObject& CopyOne(std::size_t index, SceneObject* parent) {
        SceneObject& root = CopyTree(index, parent);
        SetPose(root, PoseInModel(nodes_, index));
        AddComponents();
        return root;
    }

private:
    SceneObject& CopyTree(std::size_t index, SceneObject* parent) {
        const ModelNode& node = nodes_[index];
        SceneObject& object = NewObject(node.name, parent);
        copies_[index] = &object;
        SetPose(object, node.pose);
        if (node.extras.hidden) object.SetActive(false);
        for (const std::size_t child : node.children) CopyTree(child, &object);
        return object;
    }

    /// Comes after the objects, since a skin refers to bones anywhere in the copy.
    void AddComponents() {
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (!copies_[i]) continue;
            const ModelNode& node = nodes_[i];
            // A node with a mesh collider is never drawn: its parts serve as the collision shape
            // alone.
            if (!node.parts.empty() && !node.extras.meshCollider) AddRenderer(*copies_[i], node);
            // A shape copy ends here, before anything that casts a shadow or collides.
            if (shapeMaterial_) continue;
            if (node.extras.contactShadow) copies_[i]->Add<ContactShadow>(*node.extras.contactShadow);
            AddColliders(*copies_[i], node);
        }
    }

    void AddRenderer(SceneObject& object, const ModelNode& node) const {
        auto& renderer = object.Add<MeshRenderer>(node.parts);
        renderer.lightmapSlot = node.extras.lightmap;
        // Joints name nodes of the model; looking them up in `copies_` ties the skin to the bones
        // of this copy and not to another's.
        for (const ModelJoint& joint : node.joints) renderer.joints.push_back({copies_[joint.node], joint.inverseBind});
        // Changes the renderer's own list of parts, so the model keeps its materials.
        if (shapeMaterial_) renderer.SetMaterial(shapeMaterial_);
    }

    const std::vector<ModelNode>& nodes_;
    // Runs parallel to `nodes_`, with null for a node outside the copy. It is never cleared, so a
    // Copier serves for one copy: a second would add components to the first one's objects again.
    std::vector<SceneObject*> copies_;
    MaterialPtr shapeMaterial_;
};

ContentError Lacks(const std::string& path, std::string_view kind, std::string_view name) {
    return ContentError(fmt::format("assets/{}: there is no {} called \"{}\"", path, kind, name));
}

}  // namespace

Model::Model(std::string path, ModelData data)
    : path_(std::move(path)), data_(std::make_unique<const ModelData>(std::move(data))) {}

// Defined here because the header only declares ModelData, and unique_ptr needs the full type to
// delete it.
Model::~Model() = default;

SceneObject& Model::Instantiate(SceneObject* parent) const {
    // "models/town.glb" gives an object called "town".
    return Copier(data_->nodes).CopyAll(std::filesystem::path(path_).stem(), parent);
}

SceneObject& Model::InstantiateNode(std::string_view name, SceneObject* parent) const {
    return Copier(data_->nodes).CopyOne(IndexOf(name), parent);
}

SceneObject& Model::InstantiateShape(std::string_view name, const MaterialPtr& material, SceneObject* parent) const {
    SceneObject& shape = Copier(data_->nodes, material).CopyOne(IndexOf(name), parent);
    // The named node may be marked hidden, which would leave the shape unseen. Hidden nodes below
    // it stay inactive.
    shape.SetActive(true);
    return shape;
}

bool Model::HasNode(std::string_view name) const {
    return std::ranges::find(data_->nodes, name, &ModelNode::name) != data_->nodes.end();
}

MaterialPtr Model::FindMaterial(std::string_view name) const {
    const auto found = std::ranges::find(data_->materials, name, &Material::name);
    if (found == data_->materials.end()) throw Lacks(path_, "material", name);
    return *found;
}

ClipPtr Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(data_->clips, name, &Clip::name);
    if (found == data_->clips.end()) throw Lacks(path_, "animation", name);
    return *found;
}

// The first match counts, so of several nodes with one name only the earliest can be reached.
std::size_t Model::IndexOf(std::string_view node) const {
    const auto found = std::ranges::find(data_->nodes, node, &ModelNode::name);
    if (found == data_->nodes.end()) throw Lacks(path_, "node", node);
    return found - data_->nodes.begin();
}

const Model& LoadModel(const std::string& path) {
    // If decoding throws, the entry stays null and the next call tries again. The model is on the
    // heap, so the returned reference does not depend on where the table keeps its entry.
    std::unique_ptr<Model>& model = App().GetGraphics().models[path];
    if (!model) model = std::make_unique<Model>(path, DecodeAsset(path, DecodeGltf));
    return *model;
}

}  // namespace ember
