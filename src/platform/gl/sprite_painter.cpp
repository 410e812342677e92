/*
 * Draws textured, vertex-coloured triangles with one shader program and one vertex buffer, which
 * each Load overwrites. A public method first calls Load to select the program, vertex array and
 * layout, then Submit for each range of vertices that shares a texture and transform. DrawScreen
 * and Fill set neither depth band nor blending, so they draw with whatever the caller has left in
 * place.
 */
#include "platform/gl/sprite_painter.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace ember::gl {
namespace {

// GL fills missing components of an input with z = 0 and w = 1, so positions of two or three
// components both fit this vec4.
constexpr const char* kVertexShader = R"glsl(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 transform;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = transform * position;
    vUv = uv;
    vColor = color;
}
)glsl";

constexpr const char* kFragmentShader = R"glsl(
uniform sampler2D image;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;
void main() {
    pixel = texture(image, vUv) * vColor;
}
)glsl";

constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
constexpr glm::ivec2 kDomeCells{32, 16};
constexpr float kDomeRadius = 10;  // Anywhere between a camera's clipping planes.

/// A sphere that carries an equirectangular picture, which spares every pixel of the sky an arc tangent.
std::vector<SpriteVertex> MakeDome() {
    std::vector<SpriteVertex> dome;
    for (int cell = 0; cell < kDomeCells.x * kDomeCells.y; ++cell) {
        for (const glm::ivec2 corner : {glm::ivec2(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
            // Cells count row by row: cell 33 is column 1 of row 1, so its first corner has uv
            // (1/32, 1/16).
            const glm::vec2 uv =
                glm::vec2(glm::ivec2(cell % kDomeCells.x, cell / kDomeCells.x) + corner) / glm::vec2(kDomeCells);
            // The picture's centre, uv (0.5, 0.5), gives heading 0 and a drop of a quarter turn,
            // which is the direction (0, 0, -1). The top row points straight up, and u = 0.75
            // points along +x.
            const float heading = (uv.x - 0.5f) * glm::two_pi<float>();
            const float drop = uv.y * glm::pi<float>();
            const glm::vec3 direction(std::sin(heading) * std::sin(drop), std::cos(drop),
                                      -std::cos(heading) * std::sin(drop));
            dome.push_back({direction * kDomeRadius, uv, kWhite});
        }
    }
    return dome;
}

}  // namespace

SpritePainter::SpritePainter(ResourceCache& resources, RenderStats& stats)
    : resources_(resources), stats_(stats), program_(kVertexShader, kFragmentShader) {}

template <class VertexType>
void SpritePainter::Load(const std::vector<VertexType>& vertices) {
    program_.Use();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(array_);
    // The attributes below refer to the buffer bound at that moment, so the upload has to come
    // before them.
    Upload(GL_ARRAY_BUFFER, vertices_, vertices, GL_STREAM_DRAW);
    Attribute{0, decltype(VertexType::position)::length(), offsetof(VertexType, position)}.Bind(sizeof(VertexType));
    Attribute{1, 2, offsetof(VertexType, uv)}.Bind(sizeof(VertexType));
    Attribute{2, 4, offsetof(VertexType, color), GL_UNSIGNED_BYTE, true}.Bind(sizeof(VertexType));
}

void SpritePainter::Submit(const glm::mat4& transform, const Texture& texture, Sampling sampling, std::size_t first,
                           std::size_t count) {
    program_.Set("transform", transform);
    resources_.Bind(0, texture, sampling);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(count / 3);
}

void SpritePainter::DrawSky(const WorldView& view, const Texture& panorama) {
    static const std::vector<SpriteVertex> kDome = MakeDome();
    // The dome is built once but uploaded for each sky, because the shared buffer has since held
    // other vertices.
    Load(kDome);
    UseDepthBand(DepthBand::sky);
    // Moving the dome to the eye keeps the camera at its centre, so the sky shows no parallax as
    // the camera travels.
    Submit(glm::translate(view.viewProjection, view.eye), panorama, Sampling::panorama, 0, kDome.size());
}

void SpritePainter::Draw(const WorldView& view, const SpriteDraw& draw) {
    if (draw.vertices.empty()) return;
    Load(draw.vertices);
    UseDepthBand(DepthBand::world);
    Blend(draw.additive);
    Submit(view.viewProjection, *draw.texture, Sampling::picture, 0, draw.vertices.size());
    Blend();
}

void SpritePainter::DrawWorldCanvases(const WorldView& view, const DrawList& interface) {
    if (interface.worldCanvases.empty()) return;
    Load(interface.vertices);
    UseDepthBand(DepthBand::world);
    for (const WorldCanvasDraw& canvas : interface.worldCanvases) {
        for (const UiBatch& batch : canvas.batches) {
            Submit(view.viewProjection * canvas.world, *batch.texture, Sampling::exact, batch.firstVertex,
                   batch.vertexCount);
        }
    }
}

void SpritePainter::DrawScreen(glm::ivec2 size, const DrawList& interface) {
    Load(interface.vertices);
    const glm::vec2 extent = size;
    // Bottom and top are swapped so that y runs downwards: pixel (0, 0) lands in the upper left
    // corner of the screen.
    const glm::mat4 fromPixels = glm::ortho(0.0f, extent.x, extent.y, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    for (const UiBatch& batch : interface.screen) {
        const Rect clip = batch.clip.Intersection({glm::vec2(0), extent});
        if (clip.Empty()) continue;
        const glm::ivec2 min = glm::round(clip.min);
        const glm::ivec2 max = glm::round(clip.max);
        // GL counts scissor rows from the bottom: on a screen 600 high, a clip from y = 100 to 250
        // starts at 350 and is 150 high. Rounding the edges, not the size, lets neighbouring clips
        // meet without a gap.
        glScissor(min.x, size.y - max.y, max.x - min.x, max.y - min.y);
        Submit(fromPixels, *batch.texture, Sampling::exact, batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

void SpritePainter::Fill(const Texture& texture) {
    // The visible square from -1 to 1 is the triangle's lower left part. At its upper right
    // corner, halfway along both legs, uv is (1, 0), so the texture fits the screen exactly once.
    const std::vector<SpriteVertex> triangle{
        {{-1, -1, 0}, {0, 1}, kWhite}, {{3, -1, 0}, {2, 1}, kWhite}, {{-1, 3, 0}, {0, -1}, kWhite}};
    Load(triangle);
    Submit(glm::mat4(1), texture, Sampling::exact, 0, triangle.size());
}

}  // namespace ember::gl
