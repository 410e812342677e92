/*
 * Measures, places and paints a tree of widgets. Layout runs from parent to child: a widget's
 * frame is set by its parent, then its parts refresh, its children are placed and the parts may
 * rearrange them before the children lay out their own. Painting reads the transform, clip and
 * child list that the last layout stored, so layout has to come first. Sizes that depend on
 * content are asked of the parts, and the largest answer counts.
 */
#include "engine/ui/widget.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace ember {
namespace {

/// How near, in dp, a bleeding edge must be to the safe area's to count as meeting it.
constexpr float kEdgeTolerance = 0.5f;

// Each edge is judged by itself. If the safe area starts at 44 and the window at 0, a frame from
// 44.3 is stretched to 0 and one from 60 stays.
Rect Bleed(Rect frame, const Rect& safeArea, const Rect& window) {
    for (int axis = 0; axis < 2; ++axis) {
        if (frame.min[axis] <= safeArea.min[axis] + kEdgeTolerance) frame.min[axis] = window.min[axis];
        if (frame.max[axis] >= safeArea.max[axis] - kEdgeTolerance) frame.max[axis] = window.max[axis];
    }
    return frame;
}

}  // namespace

Widget& WidgetPart::GetWidget() const {
    return Widget::Of(Object());
}

Widget& Widget::Of(SceneObject& object) {
    Widget* widget = object.TryGet<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

Rect Widget::ScreenRect() {
    Canvas* canvas = Canvas::Above(Object());
    // Empty without a shown object under an enabled screen canvas; otherwise the layout is
    // refreshed first, which callers may want for its own sake.
    if (!Object().IsShown() || !canvas || !canvas->IsEnabled() || canvas->InWorld()) return {};
    canvas->LayOut();
    return Bounds().Scaled(Input::GetScreen().PixelsPerDp());
}

float Widget::Width(float room) {
    if (place.size.x == kFit) return NaturalWidth();
    // A Fill with a margin of 10 has a size of -20, so a room of 300 gives 280.
    return room * (place.anchorMax.x - place.anchorMin.x) + place.size.x;
}

float Widget::Height(float room, float width) {
    if (place.size.y == kFit) return NaturalHeight(width);
    return room * (place.anchorMax.y - place.anchorMin.y) + place.size.y;
}

float Widget::NaturalWidth() {
    // A widget that stretches has no fixed size of its own, so it is measured by its content like
    // a kFit one.
    if (place.size.x != kFit && !place.Stretches(0)) return place.size.x;
    float width = 0;
    for (WidgetPart* part : Parts()) width = std::max(width, part->ContentWidth());
    return std::min(width, place.maxSize.x);
}

float Widget::NaturalHeight(float width) {
    if (place.size.y != kFit && !place.Stretches(1)) return place.size.y;
    float height = 0;
    for (WidgetPart* part : Parts()) height = std::max(height, part->ContentHeight(width));
    return std::min(height, place.maxSize.y);
}

std::vector<Widget*> Widget::ShownChildren() const {
    std::vector<Widget*> children;
    for (SceneObject* child : Object().Children()) {
        // A child with its own canvas is left out. Of gives the others a Widget if they lack one.
        if (child->IsActive() && !child->TryGet<Canvas>()) children.push_back(&Of(*child));
    }
    return children;
}

const std::vector<WidgetPart*>& Widget::Parts() {
    // An object only ever gains components.
    for (const auto& components = Object().Components(); componentsSeen_ < components.size(); ++componentsSeen_) {
        if (auto* part = dynamic_cast<WidgetPart*>(components[componentsSeen_].get())) parts_.push_back(part);
    }
    return parts_;
}

void Widget::PlaceIn(const Rect& parent) {
    const float width = Width(parent.Size().x);
    const Vec2 size(width, Height(parent.Size().y, width));
    // For a Fill with margin 10 in a width of 300 the pivot lands at 150, and half of 280 to its
    // left the frame starts at 10.
    const Vec2 pivot = parent.PointAt(glm::mix(place.anchorMin, place.anchorMax, place.pivot)) + place.offset;
    frame_ = Rect::At(pivot - size * place.pivot, size);
}

void Widget::LayOut(Surroundings surroundings) {
    ownArea_ = place.bleeds ? Bleed(frame_, surroundings.safeArea, surroundings.window) : frame_;
    transform_ = surroundings.transform = surroundings.transform * LocalTransform();
    clip_ = surroundings.clip;

    // Refresh comes before the children are gathered and placed, so changes it makes to them count
    // in this layout.
    for (WidgetPart* part : Parts()) part->Refresh();
    children_ = ShownChildren();
    for (Widget* child : children_) child->PlaceIn(frame_);
    for (WidgetPart* part : parts_) {
        part->Arrange(frame_, children_);
        // Only the children get this clip; the widget's own was stored above.
        if (part->ClipsChildren()) surroundings.clip = VisibleBounds();
    }
    for (Widget* child : children_) child->LayOut(surroundings);
}

Transform2D Widget::LocalTransform() const {
    if (Object().TryGet<Canvas>()) return {};
    const Vec3 scale = Object().LocalScale();
    const Vec3 right = Object().LocalRotation() * kRight;
    // Y runs down here and up in the scene; a positive turn is anticlockwise in both.
    Transform2D local{.xAxis = Vec2(right.x, -right.y) * scale.x, .yAxis = Vec2(right.y, right.x) * scale.y};
    const Vec2 pivot = frame_.PointAt(place.pivot);
    // Keeps the pivot in place: at scale 2 a pivot at 50 gives an origin of -50, and 2 * 50 - 50
    // is 50 again.
    local.origin = pivot - local.Vector(pivot);
    return local;
}

void Widget::Paint(Painter painter) {
    if (opacity <= 0) return;
    painter.Enter(transform_, clip_, opacity);
    // Restyle runs for disabled parts too, and before any part paints.
    for (const WidgetPart* part : parts_) part->Restyle(painter, ownArea_);
    for (WidgetPart* part : parts_) {
        if (part->IsEnabled()) part->Paint(painter, ownArea_);
    }
    for (Widget* child : children_) child->Paint(painter);
    for (WidgetPart* part : parts_) part->PaintOverChildren(painter, ownArea_);
}

}  // namespace ember
