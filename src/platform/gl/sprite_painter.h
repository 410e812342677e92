#pragma once

#include "engine/graphics/render_device.h"
#include "engine/ui/draw_list.h"
#include "platform/gl/program.h"
#include "platform/gl/resource_cache.h"

namespace ember::gl {

/// Draws whatever is just a texture times a vertex colour: the sky, shadows, particles and the interface.
class SpritePainter {
public:
    SpritePainter(ResourceCache& resources, RenderStats& stats);

    void DrawSky(const WorldView& view, const Texture& panorama);
    void Draw(const WorldView& view, const SpriteDraw& draw);
    void DrawWorldCanvases(const WorldView& view, const DrawList& interface);
    void DrawScreen(glm::ivec2 size, const DrawList& interface);
    /// One triangle that covers the screen.
    void Fill(const Texture& texture);

private:
    template <class VertexType>
    void Load(const std::vector<VertexType>& vertices);
    void Submit(const glm::mat4& transform, const Texture& texture, Sampling sampling, std::size_t first,
                std::size_t count);

    ResourceCache& resources_;
    RenderStats& stats_;
    Program program_;
    VertexArray array_;
    Buffer vertices_;
};

}  // namespace ember::gl
