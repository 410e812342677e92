/*
 * Sets a line of text in a font, either as a mesh or as pixels. Lettering takes each letter's
 * outline in font units, sorts its loops into solids and holes and scales the finished mesh, while
 * DrawText has FreeType render each letter and lays it over the image. Both move a pen along by
 * each letter's advance, without kerning, and centre the line by its total advance.
 */
#include "kit/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>
#include <string>

#include "kit/shapes.h"

namespace art {
namespace {

// In the order of the Font enum, whose value is the index.
constexpr const char* kFontFiles[] = {"NotoSans-Bold.ttf", "NotoSerif-Bold.ttf", "NotoSerif-BoldItalic.ttf"};
/// The height of a capital as a share of the font's size.
constexpr float kCapitalHeight = 0.714f;
/// Curves that bulge by more than this many font units get a point in their middle.
constexpr float kCurveTolerance = 12;

// Owns the FreeType library and one open font. Load returns the font's single glyph slot, so the
// next Load overwrites what the last one returned.
class Face {
public:
    explicit Face(Font font) {
        const std::string file = std::string(NOTO_FONTS "/") + kFontFiles[static_cast<int>(font)];
        if (FT_Init_FreeType(&library_) || FT_New_Face(library_, file.c_str(), 0, &face_)) {
            throw std::runtime_error("Cannot load " + file);
        }
    }
    Face(const Face&) = delete;
    // Closing the library also closes the faces opened from it.
    ~Face() { FT_Done_FreeType(library_); }

    FT_Face Get() const { return face_; }
    FT_GlyphSlot Load(char letter, FT_Int32 flags) const {
        FT_Load_Char(face_, letter, flags);
        return face_->glyph;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

vec2 ToVec2(const FT_Vector* point) {
    return vec2(point->x, point->y);
}

// Collects a glyph's loops as lists of points. Only lines and quadratic curves are handled, which
// is all that TrueType outlines contain.
std::vector<Outline> Contours(FT_Outline& glyph) {
    using Loops = std::vector<Outline>;
    FT_Outline_Funcs steps{};
    steps.move_to = [](const FT_Vector* to, void* loops) {
        static_cast<Loops*>(loops)->push_back({ToVec2(to)});
        return 0;
    };
    steps.line_to = [](const FT_Vector* to, void* loops) {
        static_cast<Loops*>(loops)->back().push_back(ToVec2(to));
        return 0;
    };
    steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* loops) {
        Outline& loop = static_cast<Loops*>(loops)->back();
        // The curve's middle lies halfway between the chord's middle and the control point. From
        // (0, 0) to (100, 0) with control (50, 40) it is (50, 20), a bulge of 20, so it gets a
        // point.
        const vec2 chord = (loop.back() + ToVec2(to)) / 2.f, middle = (chord + ToVec2(control)) / 2.f;
        if (glm::distance(chord, middle) > kCurveTolerance) loop.push_back(middle);
        loop.push_back(ToVec2(to));
        return 0;
    };
    Loops loops;
    FT_Outline_Decompose(&glyph, &steps, &loops);
    return loops;
}

bool Contains(const Outline& loop, vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        // Each edge that crosses the level to the right of the point flips the answer. An edge
        // must straddle the level to get this far, so it is never horizontal and the division is
        // sound.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
    }
    return inside;
}

/// In a TrueType glyph, solids run clockwise and holes anticlockwise.
Mesh GlyphMesh(const std::vector<Outline>& contours, float depth) {
    Mesh mesh;
    for (const Outline& solid : contours) {
        if (SignedArea(solid) >= 0) continue;
        std::vector<Outline> holes;
        // Loops in a glyph do not cross, so one point tells whether a hole lies in this solid.
        std::ranges::copy_if(contours, std::back_inserter(holes),
                             [&](const Outline& loop) { return SignedArea(loop) > 0 && Contains(solid, loop[0]); });
        mesh += depth > 0 ? Extrude(solid, depth, 0, holes) : Polygon(solid, holes);
    }
    return mesh;
}

}  // namespace

Mesh Lettering(std::string_view text, float height, float depth, Font font) {
    const Face face(font);
    const float capital = kCapitalHeight * face.Get()->units_per_EM, scale = height / capital;
    Mesh mesh;
    float pen = 0;
    for (const char letter : text) {
        const FT_GlyphSlot glyph = face.Load(letter, FT_LOAD_NO_SCALE);
        // The depth is divided by the scale because the whole mesh is scaled later: at a scale of
        // 0.0005, 0.05 metres is 100 font units.
        mesh += GlyphMesh(Contours(glyph->outline), depth / scale).Moved({pen, 0, 0});
        pen += glyph->advance.x;
    }
    // Mapping comes last so that the texture coordinates are in metres, not font units.
    return mesh.Moved({-pen / 2, -capital / 2, 0}).Scaled(scale).BoxMapped();
}

void DrawText(Image& image, std::string_view text, vec2 center, float height, Color color, Font font) {
    const Face face(font);
    // FreeType takes sizes in 64ths of a point, and at 72 dots per inch a point is a pixel.
    // Capitals of 35.7 pixels need a size of 50, passed as 3200.
    FT_Set_Char_Size(face.Get(), 0, height / kCapitalHeight * 64, 72, 72);
    // The pen sits on the baseline, which is below the centre because y runs downwards.
    vec2 pen = center + vec2(0, height / 2);
    for (const char letter : text) pen.x -= face.Load(letter, FT_LOAD_NO_HINTING)->advance.x / 64.f / 2;
    for (const char letter : text) {
        const FT_GlyphSlot glyph = face.Load(letter, FT_LOAD_NO_HINTING | FT_LOAD_RENDER);
        const FT_Bitmap& bitmap = glyph->bitmap;
        Image ink(bitmap.width, bitmap.rows);
        for (int y = 0; y < ink.height; ++y) {
            for (int x = 0; x < ink.width; ++x) ink.At(x, y) = vec4(color, bitmap.buffer[y * bitmap.pitch + x] / 255.f);
        }
        // The bitmap's top is measured upwards from the baseline, hence the minus.
        image.Draw(ink, std::lround(pen.x) + glyph->bitmap_left, std::lround(pen.y) - glyph->bitmap_top);
        pen.x += glyph->advance.x / 64.f;
    }
}

}  // namespace art
