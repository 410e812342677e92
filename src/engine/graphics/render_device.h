#pragma once

#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh.h"

namespace ember {

struct DrawList;

struct MeshInstance {
    glm::mat4 world{1};
    AmbientCube light{};  ///< Unused on a lightmapped mesh.
};

/// One draw call: copies of a mesh in one material.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Lightmap* lightmap = nullptr;
    std::vector<MeshInstance> instances;
    std::vector<std::uint32_t> indices;  ///< The triangles to draw; empty for all the mesh's.
    std::vector<glm::mat4> joints;       ///< From the bind pose to the world; empty unless skinned.
    bool inHand = false;                 ///< In front of the world, whatever its depth.
    bool mirrored = false;               ///< Its world matrix turns the winding of its triangles round.
};

struct OutlineDraw {
    glm::vec4 color{1};
    std::vector<MeshDraw> meshes;
};

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::array<std::uint8_t, 4> color;  ///< As shown, with straight alpha.
};

/// One draw call: blended triangles in the world that no light falls on.
struct SpriteDraw {
    const Texture* texture = nullptr;
    bool additive = false;
    std::vector<SpriteVertex> vertices;
};

/// What a camera sees, culled, batched and in drawing order.
struct WorldView {
    glm::mat4 viewProjection{1};
    glm::vec3 eye{0};
    float time = 0;  ///< Seconds, for what pulses.
    const SceneLighting* lighting = nullptr;

    std::vector<MeshDraw> opaque;  ///< Near to far, so that hidden pixels are never shaded.
    SpriteDraw shadows;
    std::vector<MeshDraw> transparent;  ///< Far to near.
    std::vector<SpriteDraw> particles;
    std::vector<OutlineDraw> outlines;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Turns a frame's description into pixels.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    /// `world` is null when there is nothing to see behind the interface.
    virtual RenderStats Draw(glm::ivec2 size, const WorldView* world, const DrawList& interface) = 0;
};

/// Draws the running application at the size of its screen.
RenderStats DrawApplication(RenderDevice& device);

}  // namespace ember
