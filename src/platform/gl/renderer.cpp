/*
 * Draws a frame in a fixed order: opaque meshes, sky, blended things, then the interface over
 * them. BeginFrame resets the state that the previous frame left behind, and DrawWorld changes it
 * again as it goes.
 */
#include "platform/gl/renderer.h"

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <string_view>

namespace ember::gl {
namespace {

void BeginFrame(glm::ivec2 size, glm::vec3 background) {
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_DITHER);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Has to precede glClear, which skips the depth buffer while writes are off, as DrawWorld
    // leaves them.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

bool IsSoftwareDriver() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return driver.find(name) != std::string_view::npos; });
}

RenderStats Renderer::Draw(glm::ivec2 size, const WorldView* world, const DrawList& interface) {
    stats_ = {};
    resources_.Sweep();
    const bool wasInView = std::exchange(worldInView_, world != nullptr);
    // The first frame that shows a world waits for its light textures. Later ones do so only if
    // changesLightInBackground is off.
    if (world) resources_.Stream(world->lighting->Textures(), /*wait=*/!(wasInView && changesLightInBackground));
    // The shaders write display values themselves, so the linear fog colour is converted here to
    // match.
    BeginFrame(size, world ? glm::convertLinearToSRGB(glm::vec3(world->lighting->fogColor)) : glm::vec3(0));
    if (world) DrawWorld(size, *world, interface);
    Blend();
    sprites_.DrawScreen(size, interface);
    return stats_;
}

void Renderer::DrawFloor(glm::ivec2 size, const Texture& texture) {
    BeginFrame(size, glm::vec3(0));
    sprites_.Fill(texture);
}

void Renderer::DrawWorld(glm::ivec2 size, const WorldView& view, const DrawList& interface) {
    glEnable(GL_DEPTH_TEST);
    for (const MeshDraw& draw : view.opaque) meshes_.Draw(view, draw);

    // Blended things are still hidden by opaque ones but no longer hide each other.
    glDepthMask(GL_FALSE);
    if (const MaterialPtr& sky = view.lighting->sky; sky && sky->mainTexture) sprites_.DrawSky(view, *sky->mainTexture);

    Blend();
    sprites_.Draw(view, view.shadows);
    for (const MeshDraw& draw : view.transparent) meshes_.Draw(view, draw);
    for (const SpriteDraw& draw : view.particles) sprites_.Draw(view, draw);
    // The stencil is not cleared in between, so where two outlines overlap the earlier one keeps
    // the pixel.
    for (const OutlineDraw& outline : view.outlines) meshes_.DrawOutline(view, outline, size);
    sprites_.DrawWorldCanvases(view, interface);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace ember::gl
