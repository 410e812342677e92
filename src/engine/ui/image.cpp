/*
 * Draws an image in one of two ways: as a rounded shape with its trimmings when there is no
 * sprite, or as a picture fitted to the frame. Paint picks the way and limits the fill, and the
 * painter does the drawing. Pieces are issued from back to front, since later ones cover earlier
 * ones.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "engine/ui/painter.h"

namespace ember {
namespace {

constexpr float kSliceFraction = 1.0f / 3;

Rect Centered(const Rect& frame, Vec2 size) {
    return Rect::At(frame.Center() - size * 0.5f, size);
}

Rect LeftPart(Rect rect, float fraction) {
    rect.max.x = rect.PointAt(Vec2(fraction)).x;
    return rect;
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& frame) {
    // Written so that a fill of 0 / 0 shows nothing.
    if (!(fillAmount > 0) || frame.Empty()) return;
    const float fill = std::min(fillAmount, 1.0f);
    if (sprite) return PaintSprite(painter, frame, fill);
    if (fillMode == FillMode::horizontal) return PaintShape(painter, LeftPart(frame, fill));
    painter.Sector(frame, painter.Disc(frame.Size().y / 2), painter.Surface(color), fill);
}

void Image::PaintShape(Painter& painter, Rect frame) const {
    frame = painter.Snap(frame);
    const float radius = std::min({cornerRadius, frame.Size().x / 2, frame.Size().y / 2});
    const Color surface = painter.Surface(color);
    // Comes before the shape's own drawing, because it can throw away everything drawn so far.
    if (radius == 0) painter.CoverOpaquely(frame, surface);
    if (shadow.blur > 0) {
        const Rect area = frame.Moved({0, shadow.drop + lip.width}).Grown(shadow.blur);
        painter.SoftFrame(area, radius + shadow.blur, 2 * shadow.blur, painter.Surface(shadow.color));
    }
    if (lip.width > 0) {
        // Only the bottom of the shape is repeated, two radii high and lip.width lower; the shape
        // drawn last leaves just the lip showing.
        const Rect band{{frame.min.x, frame.max.y - 2 * radius}, frame.max};
        const Color lipColor = painter.Surface(lip.color);
        painter.RoundedRect(painter.Snap(band.Moved({0, lip.width})), radius, lipColor, lipColor);
    }
    painter.RoundedRect(frame, radius, Lerp(surface, WithAlpha(Color(1), surface.a), sheen), surface);
    if (border.width > 0) painter.Outline(frame, radius, border.width, painter.Surface(border.color));
}

void Image::PaintSprite(Painter& painter, const Rect& frame, float fill) const {
    if (fit == SpriteFit::nineSlice) {
        const float corner = std::min({cornerRadius, frame.Size().x / 2, frame.Size().y / 2});
        // Asks for a picture whose outer third is one corner long: a corner of 12 dp asks for 36
        // by 36.
        const Region region = painter.Picture(sprite, Vec2(corner / kSliceFraction));
        return painter.NineSlice(painter.Snap(LeftPart(frame, fill)), corner, region, kSliceFraction,
                                 painter.Ink(color));
    }

    const Vec2 natural(sprite->Width(), sprite->Height());
    const Vec2 scales = frame.Size() / natural;
    const float scale = fit == SpriteFit::cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    const Vec2 size = fit == SpriteFit::stretch ? frame.Size() : natural * scale;
    const Rect area = painter.Snap(Centered(frame, glm::min(size, frame.Size())));
    Region region = painter.Picture(sprite, fit == SpriteFit::cover ? size : area.Size());
    if (fit == SpriteFit::cover) {
        // Trims the texture to the frame: a 100 by 100 picture in a 100 by 50 frame keeps scale 1
        // and shows the middle half of its height.
        region.uv = Centered(region.uv, region.uv.Size() * frame.Size() / size);
        if (fill == 1) painter.CoverOpaquely(area, painter.Ink(color));
    }
    if (fillMode == FillMode::radial) return painter.Sector(area, region, painter.Ink(color), fill);
    // Cuts the texture by the same fraction as the area, so that a partial fill does not squeeze
    // the picture.
    region.uv = LeftPart(region.uv, fill);
    painter.Quad(LeftPart(area, fill), region, painter.Ink(color));
}

}  // namespace ember
