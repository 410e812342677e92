#pragma once

#include <string>

#include "engine/ui/layout.h"

namespace ember {

/// A root object with a screen canvas of a CanvasOrder.
SceneObject& AddCanvas(Scene& scene, std::string name, int order);

/// An unseen rectangle to put things in.
SceneObject& AddWidget(SceneObject& parent, std::string name, const Placement& place = Place::Fill());
SceneObject& AddRow(SceneObject& parent, std::string name, const Placement& place = Place::Wide(),
                    const StackStyle& style = {});
SceneObject& AddColumn(SceneObject& parent, std::string name, const Placement& place = Place::Wide(),
                       const StackStyle& style = {});
/// Takes up the spare room of a row or column.
void AddSpacer(SceneObject& parent);

/// These return the list's content, whose parent is the list. The content is as tall as what it holds, until it is
/// given a height.
SceneObject& AddScrollColumn(SceneObject& parent, std::string name, const Placement& place, float spacing = 6);
SceneObject& AddScrollGrid(SceneObject& parent, std::string name, const Placement& place, Vec2 cell,
                           Vec2 spacing = {8, 10});

// Backgrounds. Each adds an Image to the widget, but no children, and returns the widget.

/// Cream and raised.
SceneObject& AsCard(SceneObject& widget);
/// A sunken patch on a card, for a list row or a figure.
SceneObject& AsWell(SceneObject& widget);
/// Dark and see-through, for light text over the world.
SceneObject& AsPill(SceneObject& widget);
SceneObject& AsShape(SceneObject& widget, Color color, float cornerRadius);

}  // namespace ember
