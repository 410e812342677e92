/*
 * Gives a tree of widgets its surroundings in dp, then lays it out from the root and paints it or
 * gathers its controls. A screen canvas takes its area from the current screen, a world canvas
 * from its own fixed size. Enabling and disabling enter it in the UI system and take it out again.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_system.h"

namespace ember {
namespace {

constexpr Rect kUnclipped{{-1e6f, -1e6f}, {1e6f, 1e6f}};

}  // namespace

Canvas* Canvas::Above(const SceneObject& object) {
    if (auto* canvas = object.TryGet<Canvas>()) return canvas;
    return object.Parent() ? Above(*object.Parent()) : nullptr;
}

Mat4 Canvas::WorldMatrix(const Quat& cameraRotation) const {
    const Mat4 pose = glm::translate(Mat4(1), Object().Position()) * glm::mat4_cast(cameraRotation);
    // Scaling applies first, then the turn, then the move. Y is negated because widgets count
    // downwards. At 0.005 metres per dp, 100 dp span half a metre before the object's own scale.
    return glm::scale(pose, Object().LocalScale() * Vec3(1, -1, 1) * world_.metresPerDp);
}

void Canvas::LayOut() {
    Widget::Surroundings surroundings;
    if (inWorld_) {
        // Growing by half the size puts the origin in the middle: 100 dp run from -50 to 50.
        const Rect area = Rect{}.Grown(world_.dp * 0.5f);
        surroundings = {.window = area, .safeArea = area, .clip = kUnclipped};
    } else {
        const Screen& screen = Input::GetScreen();
        const float dpPerPixel = 1 / screen.PixelsPerDp();
        const Rect window = Rect{{0, 0}, screen.size}.Scaled(dpPerPixel);
        const Rect safeArea = Rect{screen.unsafeTopLeft, screen.size - screen.unsafeBottomRight}.Scaled(dpPerPixel);
        // The clip is the whole window, so widgets may reach beyond the safe area that frames the
        // root.
        surroundings = {.window = window, .safeArea = safeArea, .clip = window};
    }
    Widget& root = Widget::Of(Object());
    root.SetFrame(surroundings.safeArea);
    root.LayOut(surroundings);
}

void Canvas::Paint(const Painter& painter) {
    LayOut();
    Widget::Of(Object()).Paint(painter);
}

void Canvas::CollectControls(std::vector<Control*>& controls) {
    LayOut();
    CollectControls(Widget::Of(Object()), controls);
}

void Canvas::CollectControls(const Widget& widget, std::vector<Control*>& controls) {
    // A widget's own controls go in before its children's, which keeps the list back to front.
    for (WidgetPart* part : widget.parts_) {
        if (auto* control = dynamic_cast<Control*>(part); control && control->IsLive()) controls.push_back(control);
    }
    for (const Widget* child : widget.children_) CollectControls(*child, controls);
}

void Canvas::OnEnable() {
    App().Ui().Add(*this);
}

void Canvas::OnDisable() {
    App().Ui().Remove(*this);
}

}  // namespace ember
