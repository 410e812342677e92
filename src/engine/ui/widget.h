#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/placement.h"

namespace ember {

class Painter;
class Widget;

/// A component that draws, arranges or operates the widget of its object.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const;

protected:
    friend class Widget;

    /// Brings the children in line with the part's state, just before they are laid out.
    virtual void Refresh() {}
    /// The room that a kFit size asks for.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    /// May give the children, which their anchors have placed already, other frames.
    virtual void Arrange(const Rect& /*frame*/, std::span<Widget* const> /*children*/) {}
    virtual bool ClipsChildren() const { return false; }

    /// Changes how the whole widget and its children are painted.
    virtual void Restyle(Painter& /*painter*/, const Rect& /*frame*/) const {}
    virtual void Paint(Painter& /*painter*/, const Rect& /*frame*/) {}
    virtual void PaintOverChildren(Painter& /*painter*/, const Rect& /*frame*/) {}
};

/// The rectangle of an object below a Canvas. It follows the object's local scale and its turn about Z, but not its
/// position. Nothing is laid out until a frame is drawn or a touch begins, so changing a widget costs nothing.
class Widget final : public Component {
public:
    explicit Widget(const Placement& placement = {}) : place(placement) {}

    /// The object's widget; one that fills its parent is added if it has none.
    static Widget& Of(SceneObject& object);

    Placement place;
    /// Multiplies the alpha of this widget and all below it.
    float opacity = 1;

    /// Where it is in the window just now, in pixels; empty unless it is shown on a screen canvas.
    Rect ScreenRect();

    // For layouts and controls. Lengths are in dp.

    /// Its size in a parent with this much room.
    float Width(float room);
    float Height(float room, float width);
    /// The size it would like when nothing is there to stretch in.
    float NaturalWidth();
    float NaturalHeight(float width);
    /// The shown children, without those that are canvases of their own.
    std::vector<Widget*> ShownChildren() const;
    void SetFrame(const Rect& frame) { frame_ = frame; }
    /// As of the last layout: before any scaling and turning, as it appears, and the part of that which is not clipped.
    const Rect& Frame() const { return frame_; }
    Rect Bounds() const { return transform_.Bounds(ownArea_); }
    Rect VisibleBounds() const { return Bounds().Intersection(clip_); }

private:
    friend class Canvas;

    /// What a widget is laid out in.
    struct Surroundings {
        Rect window;
        Rect safeArea;
        Rect clip;
        Transform2D transform;
    };

    const std::vector<WidgetPart*>& Parts();
    void PlaceIn(const Rect& parent);
    /// Lays out everything below a widget whose frame is set.
    void LayOut(Surroundings surroundings);
    Transform2D LocalTransform() const;
    void Paint(Painter painter);

    std::vector<WidgetPart*> parts_;
    std::size_t componentsSeen_ = 0;

    std::vector<Widget*> children_;
    Rect frame_;
    Rect ownArea_;  ///< The frame with its bleed.
    Rect clip_;
    Transform2D transform_;
};

}  // namespace ember
