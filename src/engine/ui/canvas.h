#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace ember {

class Control;

/// The root of a tree of widgets. While disabled it is neither drawn nor touched, but its objects stay shown. A canvas
/// below another is a root all the same.
class Canvas final : public Component {
public:
    /// A canvas in the world: centred on its object, always facing the camera, and deaf to touches.
    struct WorldSize {
        Vec2 dp{100, 100};
        float metresPerDp = 0.005f;
    };

    /// Covers the window's safe area, over every canvas of a lower order.
    explicit Canvas(int order = 0) : sortOrder(order) {}
    explicit Canvas(const WorldSize& size) : world_(size), inWorld_(true) {}

    /// The canvas on this object or the nearest one above it; null if there is none.
    static Canvas* Above(const SceneObject& object);

    int sortOrder = 0;

    bool InWorld() const { return inWorld_; }
    /// Takes a world canvas's dp, counted from its centre, to world space.
    Mat4 WorldMatrix(const Quat& cameraRotation) const;

    void LayOut();
    /// These two lay the canvas out first, and go from back to front.
    void Paint(const Painter& painter);
    void CollectControls(std::vector<Control*>& controls);

    void OnEnable() override;
    void OnDisable() override;

private:
    static void CollectControls(const Widget& widget, std::vector<Control*>& controls);

    WorldSize world_;
    bool inWorld_ = false;
};

}  // namespace ember
