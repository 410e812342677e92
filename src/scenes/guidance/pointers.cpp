#include "scenes/guidance/pointers.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "scenes/widgets/kit.h"

namespace ember {
namespace {

constexpr float kHandSize = 54;
/// How far the fingertip reaches over the widget's edge, in dp.
constexpr float kHandOverlap = 16;
constexpr float kSwing = 10;
constexpr Vec2 kDrag{80, 0};

constexpr float kArrowSize = 46;
/// From the crosshair, in dp.
constexpr float kArrowDistance = 46;
/// Nearer than this to the crosshair, a place needs no arrow, and the arrow would reach past it.
constexpr float kNearDegrees = 17;

/// A point with an icon hanging below it, which swings round when the point is turned.
SceneObject& AddPivot(SceneObject& parent, Vec2 anchor, const std::string& icon, float size, float distance) {
    SceneObject& pivot = AddWidget(parent, icon, Place::At(anchor, {0, 0}, {0, 0}));
    AddIcon(pivot, icon, Place::At(Anchor::top, {0, distance}, Vec2(size))).Object().Add<Bob>(Vec2(0, kSwing));
    return pivot;
}

Vec2 EdgeOf(HandFrom side) {
    switch (side) {
        case HandFrom::right: return Anchor::right;
        case HandFrom::above: return Anchor::top;
        case HandFrom::below: break;
    }
    return Anchor::bottom;
}

Vec3 MiddleOf(const SceneObject& place) {
    const Collider* collider = place.TryGet<Collider>();
    return collider ? collider->WorldCenter() : place.Position();
}

/// The turn that would bring a point under the crosshair, in degrees to the right and up.
Vec2 TurnToward(Vec3 point, const SceneObject& camera) {
    const Vec3 wanted = ToEuler(LookRotation(point - camera.Position()));
    const Vec3 now = ToEuler(camera.Rotation());
    return {std::remainder(now.y - wanted.y, 360.f), std::remainder(wanted.x - now.x, 360.f)};
}

}  // namespace

HandPointer& HandPointer::Add(SceneObject& parent) {
    return AddPivot(parent, Anchor::topLeft, "pointing_hand", kHandSize, -kHandOverlap).Add<HandPointer>();
}

void HandPointer::PointAt(const SceneObject* widget, HandFrom side) {
    Object().SetActive(widget);
    if (!widget) return;
    const Vec2 tip = widget->Get<Widget>().ScreenRect().PointAt(EdgeOf(side));
    const Vec2 origin = Object().Parent()->Get<Widget>().ScreenRect().min;
    Object().Get<Widget>().place.offset = (tip - origin) / Input::GetScreen().PixelsPerDp();
    Object().SetLocalRotation(FromEuler({0, 0, static_cast<float>(side)}));
}

TurnPointer& TurnPointer::Add(SceneObject& parent) {
    return AddPivot(parent, Anchor::center, "pointer_arrow", kArrowSize, kArrowDistance).Add<TurnPointer>();
}

void TurnPointer::PointAt(const SceneObject* place, const SceneObject& camera) {
    const Vec2 turn = place ? TurnToward(MiddleOf(*place), camera) : Vec2(0);
    Object().SetActive(glm::length(turn) > kNearDegrees);
    Object().SetLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(turn.x, -turn.y))}));
}

void AddDraggingHand(SceneObject& parent) {
    AddIcon(parent, "pointing_hand", Place::At(Anchor::right, {-150, 20}, Vec2(kHandSize))).Object().Add<Bob>(kDrag);
}

}  // namespace ember
