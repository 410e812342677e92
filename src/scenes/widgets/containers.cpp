/*
 * Makes the plain building blocks of the interface. AddWidget is the base: rows and columns are a
 * widget with a Stack on the same object, and the scrolling kinds nest a content widget inside a
 * list. The As functions work on an existing widget instead, and put a background Image on it
 * through AsShape.
 */
#include "scenes/widgets/containers.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "scenes/widgets/theme.h"

namespace ember {
namespace {

constexpr float kCardRadius = 18;
constexpr float kWellRadius = 12;
constexpr float kPillRadius = 20;
/// Beside a list's rows: room for the scroll bar. Below them: for the last one's lip.
constexpr Vec2 kListPadding{7, 4};

// The given place sizes the outer list, which is the window onto the rows. The content inside is
// attached to the top and can grow taller than that window.
SceneObject& AddScrollContent(SceneObject& parent, std::string name, const Placement& place) {
    SceneObject& list = AddWidget(parent, std::move(name), place);
    list.Add<ScrollList>().barColor = Palette::crust;
    return AddWidget(list, "Content", Place::AlongTop());
}

}  // namespace

SceneObject& AddCanvas(Scene& scene, std::string name, int order) {
    SceneObject& canvas = scene.AddObject(std::move(name));
    canvas.Add<Widget>();
    canvas.Add<Canvas>(order);
    return canvas;
}

SceneObject& AddWidget(SceneObject& parent, std::string name, const Placement& place) {
    // Add returns the new component, and Object leads back to the scene object, so callers can
    // chain further components.
    return parent.AddChild(std::move(name)).Add<Widget>(place).Object();
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Placement& place, const StackStyle& style) {
    return AddWidget(parent, std::move(name), place).Add<Stack>(Stack::row, style).Object();
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Placement& place, const StackStyle& style) {
    return AddWidget(parent, std::move(name), place).Add<Stack>(Stack::column, style).Object();
}

void AddSpacer(SceneObject& parent) {
    // The default placement is Fill, which is what claims the spare room in a stack.
    AddWidget(parent, "Spacer");
}

SceneObject& AddScrollColumn(SceneObject& parent, std::string name, const Placement& place, float spacing) {
    // The padding is part of the column's stack, so it scrolls with the rows. AddScrollGrid passes
    // none.
    const StackStyle style{spacing, kListPadding, Anchor::top};
    return AddScrollContent(parent, std::move(name), place).Add<Stack>(Stack::column, style).Object();
}

SceneObject& AddScrollGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cell, Vec2 spacing) {
    return AddScrollContent(parent, std::move(name), place).Add<Grid>(cell, spacing).Object();
}

SceneObject& AsCard(SceneObject& widget) {
    // AsShape creates the Image, so it has to run before Get can fetch it for the lip and shadow.
    Image& image = AsShape(widget, Palette::cream, kCardRadius).Get<Image>();
    image.lip = {Palette::crust, 3};
    image.shadow = {.color = Palette::shadow, .blur = 7, .drop = 2};
    return widget;
}

SceneObject& AsWell(SceneObject& widget) {
    return AsShape(widget, Palette::sand, kWellRadius);
}

SceneObject& AsPill(SceneObject& widget) {
    return AsShape(widget, Palette::smoke, kPillRadius);
}

SceneObject& AsShape(SceneObject& widget, Color color, float cornerRadius) {
    // With no sprite, the image is a plain rounded rectangle of the given color.
    widget.Add<Image>(nullptr, color).cornerRadius = cornerRadius;
    return widget;
}

}  // namespace ember
