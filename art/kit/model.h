#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/mesh.h"

namespace art {

struct Image;
using Texture = std::shared_ptr<const Image>;
Texture MakeTexture(Image image);

/// Within one model, materials of the same name are the same material.
struct Material {
    std::string name = "plain";
    Color color{1};
    Texture texture;
    float roughness = 0.9f;
    Color emission{0};
    Texture emissionTexture;
    float opacity = 1;
    bool blend = false;  ///< See-through by the texture's alpha. An opacity below 1 implies it.
    bool doubleSided = false;
    bool unlit = false;

    bool IsSeeThrough() const { return blend || opacity < 1; }
};

/// One draw call.
struct Primitive {
    Mesh mesh;
    Material material;
};

struct BoxCollider {
    vec3 center{0};
    vec3 size{1};
};

/// A ball of light for the bake. An intensity of 1 shows the plain colour of a surface that faces it from 1 m.
struct Lamp {
    Color color{1};
    float day = 0;
    float night = 0;
    float radius = 0.1f;  ///< Metres. Softens shadows; nothing this near to the lamp casts one.
};

/// What a node means to the game and to the bake, kept in its glTF extras.
struct Extras {
    std::optional<BoxCollider> box;
    bool meshCollider = false;  ///< The node's mesh is an invisible collider.
    bool trigger = false;
    bool hidden = false;
    bool moves = false;  ///< Left out of the navigation mesh and the bake, with all below it.
    std::optional<float> contactShadow;
    std::optional<int> lightmap;
    std::optional<Lamp> lamp;
};

/// A named place in a model. Nodes with identical primitives share one mesh in the file.
struct Node {
    std::string name;
    Pose pose;
    std::vector<Primitive> primitives;
    Extras extras;
    std::list<Node> children;    ///< A list, so that references to nodes stay good.
    bool skinned = false;        ///< The primitives follow the model's joints.
    float lightmapDensity = 10;  ///< Texels a metre, if the node is lightmapped.

    /// Each of these adds a child and returns it.
    Node& Add(Node child);
    Node& Add(std::string childName, const Pose& childPose = {});
    Node& Add(std::string childName, const Mesh& mesh, const Material& material, const Pose& childPose = {});

    /// Adds geometry to this node's primitive of that material.
    Node& Draw(const Mesh& mesh, const Material& material);
    Node& Collider(vec3 center, vec3 size);
    /// A box collider around everything drawn by this node and those below it.
    Node& FitCollider(float margin = 0);
    Node& Trigger(vec3 center, vec3 size);
    Node& Hidden();
    Node& Moves();
    Node& ContactShadow(float radius);

    /// The first node below this one with a name, or along a path of names ("grill/lid"); throws if there is none.
    const Node& Find(const std::string& path) const;
    Node& Find(const std::string& path);
    /// Visits this node and those below it with their poses in the parent's space; returning false skips a subtree.
    void Walk(const std::function<bool(const Node&, const mat4&)>& visit, const mat4& parent = mat4(1)) const;
    /// In this node's own space.
    Bounds GetBounds() const;
};

struct Key {
    float seconds;
    Pose pose;
};

/// The whole local pose of one node (as Node::Find names it) over time. Keys are joined by straight lines.
struct Track {
    std::string node;
    std::vector<Key> keys;

    Pose Sample(float seconds) const;
};

struct Clip {
    std::string name;
    std::vector<Track> tracks;

    /// Adds a track that follows a function of the phase, from 0 to 1, in `steps` pieces.
    Clip& Animate(std::string node, float seconds, int steps, const std::function<Pose(float phase)>& poseAt);
};

/// The contents of one file. Its children are the scene's top nodes; it has no pose or primitives of its own.
struct Model : Node {
    std::vector<Clip> clips;
    std::vector<std::string> joints;  ///< The nodes that Vertex::joints counts; skinned meshes fit their rest pose.
};

}  // namespace art
