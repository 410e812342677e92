#pragma once

#include <map>
#include <string>

#include "engine/graphics/render_device.h"
#include "platform/gl/program.h"
#include "platform/gl/resource_cache.h"

namespace ember::gl {

/// Draws meshes, each with a shader that does only what its material needs.
class MeshPainter {
public:
    MeshPainter(ResourceCache& resources, RenderStats& stats) : resources_(resources), stats_(stats) {}

    void Draw(const WorldView& view, const MeshDraw& draw);
    /// Needs a cleared stencil buffer.
    void DrawOutline(const WorldView& view, const OutlineDraw& outline, glm::ivec2 screenSize);

private:
    Program& UseProgram(std::string defines, const WorldView& view, const MeshDraw& draw);
    void BindTextures(const MeshDraw& draw);
    void DrawSilhouettes(const WorldView& view, std::span<const MeshDraw> draws, glm::vec4 color, glm::vec2 shift);
    void Submit(const MeshDraw& draw, std::span<const MeshInstance> instances);

    ResourceCache& resources_;
    RenderStats& stats_;
    std::map<std::string, Program> programs_;  ///< By their defines.
    Buffer instances_;
    Buffer chosenIndices_;
};

}  // namespace ember::gl
