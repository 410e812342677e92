#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/ui/geometry.h"

namespace ember {

class Texture;

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    std::array<std::uint8_t, 4> color;  ///< sRGB with straight alpha; multiplies the texture.
};

/// One draw call: a range of the list's vertices, three to a triangle, wound either way.
struct UiBatch {
    std::shared_ptr<Texture> texture;  ///< Never null. Filtered linearly, clamped, without mip-maps.
    Rect clip;                         ///< In pixels. World canvases are not clipped.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

/// A canvas that stands in the world: drawn after the scene, depth-tested, without writing depth.
struct WorldCanvasDraw {
    glm::mat4 world{1};  ///< Takes a vertex's (x, y, 0, 1) to world space.
    std::vector<UiBatch> batches;
};

/// The whole interface of one frame, back to front, to be alpha-blended without any gamma conversion.
struct DrawList {
    std::vector<UiVertex> vertices;
    std::vector<WorldCanvasDraw> worldCanvases;
    std::vector<UiBatch> screen;  ///< Positions are pixels from the window's top left corner.
    bool hidesWorld = false;      ///< Something opaque fills the window, so the scene need not be drawn.
};

/// Lays out and paints every shown canvas for the size of Input::GetScreen(). World canvases turn to face a camera
/// with the given world rotation. The list stays valid until the next call.
const DrawList& BuildDrawList(const glm::quat& cameraRotation);

}  // namespace ember
