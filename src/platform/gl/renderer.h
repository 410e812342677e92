#pragma once

#include "engine/graphics/render_device.h"
#include "platform/gl/mesh_painter.h"
#include "platform/gl/sprite_painter.h"

namespace ember::gl {

/// Whether the current context draws with the processor, where multisampling and fine filtering cost too much.
bool IsSoftwareDriver();

/// Draws with OpenGL ES 3 into the bound framebuffer, which needs depth and stencil.
class Renderer final : public RenderDevice {
public:
    /// When night falls on a world in view, frames go on in the old light while the new is read, instead of stalling.
    bool changesLightInBackground = false;

    explicit Renderer(bool fineFiltering) : resources_(fineFiltering) {}

    RenderStats Draw(glm::ivec2 size, const WorldView* world, const DrawList& interface) override;
    /// The least that any frame can cost: a clear, and one textured triangle over the whole screen.
    void DrawFloor(glm::ivec2 size, const Texture& texture);

private:
    void DrawWorld(glm::ivec2 size, const WorldView& view, const DrawList& interface);

    RenderStats stats_;
    ResourceCache resources_;
    MeshPainter meshes_{resources_, stats_};
    SpritePainter sprites_{resources_, stats_};
    bool worldInView_ = false;
};

}  // namespace ember::gl
