/*
 * Turns rectangles, pictures, rounded shapes and glyphs given in a widget's dp into coloured
 * triangles in pixels. Enter sets the transform, clip and opacity that later calls use, and Press
 * adds a scale. The drawing methods cut a shape into quads or sectors and end in Emit, which
 * appends vertices to the list and groups them into batches. Greying and tint come from Surface
 * and Ink, so callers pass their colours through one of these first.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/ui/atlas.h"

namespace ember {
namespace {

/// In pixels. Larger pictures are drawn from their own texture.
constexpr int kLargestAtlasPicture = 512;

/// What black and white become on a greyed-out widget.
constexpr Color kGreyDark = Rgb(0xBDB0A0);
constexpr Color kGreyLight = Rgb(0xF8F1E6);
constexpr Color kGreyInk = Rgb(0x8F8376, 0.85f);

/// The point of the unit square's edge that a clock hand points at after this fraction of a turn.
Vec2 ClockPoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), -std::cos(angle));
    // Stretches the hand until it meets the square's edge. A turn of 0 gives (0.5, 0), 1/8 gives
    // the corner (1, 0) and 1/4 gives (1, 0.5).
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Painter::Painter(DrawList& list, std::vector<UiBatch>& batches, Atlas& atlas, float pixelsPerDp)
    : list_(&list),
      batches_(&batches),
      atlas_(&atlas),
      pixelsPerDp_(pixelsPerDp),
      canvasToPixels_{{pixelsPerDp, 0}, {0, pixelsPerDp}} {}

void Painter::Enter(const Transform2D& transform, const Rect& clip, float opacity) {
    widgetToCanvas_ = transform;
    toPixels_ = canvasToPixels_ * transform;
    clip_ = {glm::round(clip.min * pixelsPerDp_), glm::round(clip.max * pixelsPerDp_)};
    // Multiplies into the opacity that is there, while the transform and the clip above are
    // replaced.
    tint_.a *= opacity;
}

void Painter::Press(Vec2 center, float scale, float brightness) {
    const Vec2 fixed = widgetToCanvas_.Point(center);
    // Keeps the pressed centre where it is: for one at 100 and a scale of 0.9 the shift is 10, and
    // 100 * 0.9 + 10 = 100. The scale goes into canvasToPixels_, so it also applies after later
    // calls of Enter.
    canvasToPixels_ = canvasToPixels_ * Transform2D{{scale, 0}, {0, scale}, fixed * (1 - scale)};
    toPixels_ = canvasToPixels_ * widgetToCanvas_;
    tint_ *= Color(Vec3(brightness), 1);
}

Color Painter::Surface(Color color) const {
    if (greyed_) color = WithAlpha(Lerp(kGreyDark, kGreyLight, (color.r + color.g + color.b) / 3), color.a);
    return color * tint_;
}

Color Painter::Ink(Color color) const {
    return (greyed_ ? WithAlpha(kGreyInk, kGreyInk.a * color.a) : color) * tint_;
}

Vec2 Painter::Snap(Vec2 point) const {
    // A turned or scaled widget keeps its exact points. Otherwise, at 2.5 pixels per dp and with
    // the origin at 0, 10.3 becomes 25.75, is rounded to 26 and returns as 10.4.
    if (toPixels_.xAxis != Vec2(pixelsPerDp_, 0) || toPixels_.yAxis != Vec2(0, pixelsPerDp_)) return point;
    return (glm::round(toPixels_.Point(point)) - toPixels_.origin) / pixelsPerDp_;
}

int Painter::Pixels(float dp) const {
    return static_cast<int>(std::lround(dp * pixelsPerDp_));
}

Region Painter::Picture(const std::shared_ptr<Texture>& source, Vec2 size) {
    // At least one pixel a side and no more than the source has, so the atlas is not asked to
    // enlarge a picture.
    const glm::ivec2 pixels =
        glm::clamp({Pixels(size.x), Pixels(size.y)}, glm::ivec2(1), glm::ivec2(source->Width(), source->Height()));
    if (std::max(pixels.x, pixels.y) > kLargestAtlasPicture) return {source, {{0, 0}, {1, 1}}};
    return {atlas_->GetTexture(), atlas_->Picture(*source, pixels).uv};
}

Region Painter::Disc(float radius) {
    return {atlas_->GetTexture(), atlas_->Disc(Pixels(radius), 0, 0).uv};
}

void Painter::CoverOpaquely(const Rect& area, Color color) {
    const Rect window{{0, 0}, Input::GetScreen().size};
    const Rect covered = toPixels_.Bounds(area).Intersection(clip_).Grown(0.5f);
    // Bounds matches the area's real shape only without a turn, hence the test of xAxis.y. Batches
    // refer to vertices by index, so they must be emptied together with them.
    if (batches_ != &list_->screen || color.a < 1 || toPixels_.xAxis.y != 0 || !covered.Contains(window)) return;
    list_->vertices.clear();
    list_->worldCanvases.clear();
    list_->screen.clear();
    list_->hidesWorld = true;
}

void Painter::Quad(const Rect& area, const Region& region, Color top, Color bottom) {
    if (area.Empty() || (top.a <= 0 && bottom.a <= 0) || !toPixels_.Bounds(area).Overlaps(clip_)) return;
    const UiVertex topRight = Vertex(area, region, {1, 0}, top);
    const UiVertex bottomLeft = Vertex(area, region, {0, 1}, bottom);
    Emit(region.texture, {Vertex(area, region, {0, 0}, top), topRight, bottomLeft, bottomLeft, topRight,
                          Vertex(area, region, {1, 1}, bottom)});
}

void Painter::Sector(const Rect& area, const Region& region, Color color, float turn) {
    constexpr float kEighth = 1.0f / 8;  // From the middle of an edge to a corner.
    const UiVertex center = Vertex(area, region, Vec2(0.5f), color);
    // Each whole step runs between a corner and the middle of an edge, so the outer sides of the
    // triangles follow the rectangle. A turn of 0.3 gives two whole eighths and a last piece of
    // 0.05.
    for (float from = 0; from < turn; from += kEighth) {
        Emit(region.texture, {center, Vertex(area, region, ClockPoint(from), color),
                              Vertex(area, region, ClockPoint(std::min(from + kEighth, turn)), color)});
    }
}

void Painter::NineSlice(const Rect& area, float corner, const Region& region, float fraction, Color color) {
    Slices(area, region, {corner, fraction}, color, color);
}

void Painter::RoundedRect(const Rect& area, float radius, Color top, Color bottom) {
    if (Pixels(radius) > 0) return Rounded(area, Pixels(radius), 0, 0, top, bottom);
    // A radius that rounds to no pixels needs no corners. Both uv corners are one point in the
    // middle of a disc, so plain rectangles use the atlas texture too and can join its batches.
    const Vec2 white = atlas_->Disc(2, 0, 0).uv.Center();
    Quad(area, {atlas_->GetTexture(), {white, white}}, top, bottom);
}

void Painter::Outline(const Rect& area, float radius, float width, Color color) {
    const int ringWidth = std::max(Pixels(width), 1);
    Rounded(area, std::max(Pixels(radius), ringWidth + 1), 0, ringWidth, color, color);
}

void Painter::SoftFrame(const Rect& area, float radius, float softness, Color color) {
    Rounded(area, Pixels(std::max(radius, softness)), Pixels(softness), 0, color, color);
}

void Painter::Rounded(const Rect& area, int radius, int softness, int ringWidth, Color top, Color bottom) {
    const Atlas::Entry& disc = atlas_->Disc(radius, softness, ringWidth);
    if (disc.uv.Empty()) return;
    // The corners end in the middle of the disc's first straight row and column.
    const float corner = static_cast<float>(radius) + 0.5f;
    const Slicing slicing{corner / pixelsPerDp_, corner / disc.size.x, softness > 0 || ringWidth > 0};
    Slices(area, {atlas_->GetTexture(), disc.uv}, slicing, top, bottom);
}

void Painter::Slices(const Rect& area, const Region& region, const Slicing& slicing, Color top, Color bottom) {
    if (area.Empty()) return;
    // Corners give way when the area is less than two of them wide or high; the middle slices then
    // shrink to nothing.
    const Vec2 corner = glm::min(Vec2(slicing.corner), area.Size() * 0.5f);
    const Vec2 inset = region.uv.Size() * slicing.fraction;
    const std::array cuts{area.min, area.min + corner, area.max - corner, area.max};
    const std::array uvCuts{region.uv.min, region.uv.min + inset, region.uv.max - inset, region.uv.max};
    // Gives each cut its share of the gradient: with corners of 10 in an area 100 high, the three
    // rows start at 0, 0.1 and 0.9 of the way from top to bottom.
    const auto colorAt = [&](int row) { return Lerp(top, bottom, (cuts[row].y - area.min.y) / area.Size().y); };
    Region slice = region;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (slicing.hollow && x == 1 && y == 1) continue;
            slice.uv = {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
            Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, slice, colorAt(y), colorAt(y + 1));
        }
    }
}

void Painter::Glyph(Vec2 pen, const Font& font, std::uint32_t index, float size, float outline, Color color) {
    const Atlas::Entry& glyph = atlas_->Glyph(font, index, size * pixelsPerDp_, outline * pixelsPerDp_);
    const Rect area = Rect::At(Snap(pen) + glyph.offset / pixelsPerDp_, glyph.size / pixelsPerDp_);
    Quad(area, {atlas_->GetTexture(), glyph.uv}, color);
}

UiVertex Painter::Vertex(const Rect& area, const Region& region, Vec2 fraction, Color color) const {
    // Adding 0.5 makes the cut to whole bytes round to the nearest: 0.5 becomes 128.
    const glm::u8vec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {toPixels_.Point(glm::mix(area.min, area.max, fraction)),
            region.uv.PointAt(fraction),
            {bytes.r, bytes.g, bytes.b, bytes.a}};
}

void Painter::Emit(const std::shared_ptr<Texture>& texture, std::initializer_list<UiVertex> vertices) {
    // Joins only the newest batch, as joining an older one would change the drawing order.
    if (batches_->empty() || batches_->back().texture != texture || batches_->back().clip != clip_) {
        batches_->push_back({texture, clip_, static_cast<std::uint32_t>(list_->vertices.size())});
    }
    list_->vertices.insert(list_->vertices.end(), vertices);
    batches_->back().vertexCount += vertices.size();
}

}  // namespace ember
