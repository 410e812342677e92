#pragma once

#include <memory>

#include "engine/ui/draw_list.h"

namespace ember {

class Atlas;
class Font;

/// A part of a texture.
struct Region {
    std::shared_ptr<Texture> texture;
    Rect uv;
};

/// Adds shapes, given in a widget's dp, to the draw list. Each widget paints with its own copy of its parent's.
class Painter {
public:
    Painter(DrawList& list, std::vector<UiBatch>& batches, Atlas& atlas, float pixelsPerDp);

    /// Moves on to a child widget. `transform` and `clip` are in the canvas's dp.
    void Enter(const Transform2D& transform, const Rect& clip, float opacity);
    /// From here on everything is shrunk towards a point and darkened.
    void Press(Vec2 center, float scale, float brightness);
    /// From here on everything is greyed out.
    void Grey() { greyed_ = true; }
    bool IsGreyed() const { return greyed_; }

    /// A colour as it is to appear: for a background, and for text and pictures on it.
    Color Surface(Color color) const;
    Color Ink(Color color) const;
    /// Moved onto whole pixels, unless the widget is scaled or turned.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(const Rect& rect) const { return {Snap(rect.min), Snap(rect.max)}; }

    /// A picture prepared to be shown at this size.
    Region Picture(const std::shared_ptr<Texture>& source, Vec2 size);
    Region Disc(float radius);

    /// Announces that the area is about to be filled: if that hides the whole window, what lies behind is dropped.
    void CoverOpaquely(const Rect& area, Color color);
    void Quad(const Rect& area, const Region& region, Color color) { Quad(area, region, color, color); }
    /// The part of a quad that a clock hand sweeps in this fraction of a turn.
    void Sector(const Rect& area, const Region& region, Color color, float turn);
    /// `fraction` of the region on every side makes up the corners and edges.
    void NineSlice(const Rect& area, float corner, const Region& region, float fraction, Color color);
    void RoundedRect(const Rect& area, float radius, Color top, Color bottom);
    void Outline(const Rect& area, float radius, float width, Color color);
    /// The rim of a rounded rectangle that fades in over `softness`.
    void SoftFrame(const Rect& area, float radius, float softness, Color color);
    void Glyph(Vec2 pen, const Font& font, std::uint32_t index, float size, float outline, Color color);

private:
    struct Slicing {
        float corner = 0;
        float fraction = 0;
        bool hollow = false;
    };

    int Pixels(float dp) const;
    void Quad(const Rect& area, const Region& region, Color top, Color bottom);
    void Slices(const Rect& area, const Region& region, const Slicing& slicing, Color top, Color bottom);
    void Rounded(const Rect& area, int radius, int softness, int ringWidth, Color top, Color bottom);
    UiVertex Vertex(const Rect& area, const Region& region, Vec2 fraction, Color color) const;
    void Emit(const std::shared_ptr<Texture>& texture, std::initializer_list<UiVertex> vertices);

    DrawList* list_;
    std::vector<UiBatch>* batches_;
    Atlas* atlas_;
    float pixelsPerDp_;

    Transform2D canvasToPixels_;
    Transform2D widgetToCanvas_;
    Transform2D toPixels_;
    Rect clip_;
    Color tint_{1};
    bool greyed_ = false;
};

}  // namespace ember
