#pragma once

#include <string_view>

#include "kit/image.h"
#include "kit/mesh.h"

// One line of ASCII text for signs and labels.
namespace art {

enum class Font { sans, serif, serifItalic };

/// Letters in the XY plane, read from +Z, centred on the origin, with capitals `height` metres tall. Flat letters cost
/// about 25 triangles each; a depth makes them solid, and four times dearer.
Mesh Lettering(std::string_view text, float height, float depth = 0, Font font = Font::sans);
/// Paints text centred on a pixel, with capitals `height` pixels tall.
void DrawText(Image& image, std::string_view text, vec2 center, float height, Color color, Font font = Font::sans);

}  // namespace art
