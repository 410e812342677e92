/*
 * Gives UI tests a window of 800 by 400 with one canvas, and short ways to add widgets and read
 * back where they land.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"
#include "support/touch_screen.h"

namespace ember {

// GoogleTest finds this by the type's namespace and uses it in failure messages, which then show
// the two corners.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max.x << ", " << rect.max.y << ")";
}

/// An empty canvas in a window where a pixel is a dp.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Input::SetScreen({.size = {800, 400}});
        canvas.Add<Canvas>();
    }

    // Returns the object and not the widget, so that further components can be chained on.
    static SceneObject& Add(SceneObject& parent, const Placement& place) {
        return parent.AddChild("Widget").Add<Widget>(place).Object();
    }
    static Placement Box(float x, float y, float width, float height) {
        return Place::At(Anchor::topLeft, {x, y}, {width, height});
    }
    // The listener keeps a reference to clicks, so the counter has to outlive the button.
    static Button& AddCounting(SceneObject& parent, const Placement& place, int& clicks) {
        Button& button = Add(parent, place).Add<Button>();
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }
    /// To the nearest pixel.
    static Rect RectOf(SceneObject& object) {
        const Rect rect = Widget::Of(object).ScreenRect();
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    SceneObject& canvas = scene.AddObject("Canvas");
};

}  // namespace ember
