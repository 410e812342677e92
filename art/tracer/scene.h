#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/model.h"

namespace art {

struct Ray {
    vec3 origin;
    vec3 direction;
    float length = 1e6f;
};

/// A point of a scene's triangle, by the weights of its second and third corner.
struct Spot {
    std::uint32_t triangle;
    vec2 weights;
};

struct Hit {
    Spot spot;
    float distance;
    bool behind;  ///< The ray came at the triangle's back.
};

struct PlacedLamp : Lamp {
    vec3 position;
};

/// Models flattened into triangles that rays can be cast at, from any number of threads.
class Scene {
public:
    /// Whether a node, with all below it, is in the scene.
    using Filter = std::function<bool(const Node&)>;
    static bool IsShown(const Node& node) { return !node.extras.hidden; }

    explicit Scene(const Node& root, const Filter& filter = IsShown);
    ~Scene();

    /// The nearest triangle that stops light: see-through ones do not.
    std::optional<Hit> Cast(const Ray& ray) const;
    std::optional<Hit> CastAtSeeThrough(const Ray& ray) const;
    bool IsBlocked(const Ray& ray) const;

    const Mesh& Geometry() const { return mesh_; }
    const std::vector<PlacedLamp>& Lamps() const { return lamps_; }
    const Material& MaterialOf(std::uint32_t triangle) const { return parts_[partOf_[triangle]].material; }
    bool IsLightmapped(std::uint32_t triangle) const { return parts_[partOf_[triangle]].lightmapped; }
    Vertex VertexAt(const Spot& spot) const;

private:
    struct Trees;

    struct Part {
        Material material;
        bool lightmapped;
    };

    void AddNode(const Node& node, const mat4& matrix);

    Mesh mesh_;
    std::vector<Part> parts_;
    std::vector<std::uint32_t> partOf_;
    std::vector<PlacedLamp> lamps_;
    std::unique_ptr<Trees> trees_;
};

/// Base colour and opacity.
vec4 AlbedoAt(const Material& material, const Vertex& vertex);

}  // namespace art
