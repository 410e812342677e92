#pragma once

namespace ember {

class SceneObject;

/// The street as seen from a stall: under an awning, over a counter that is laid with every dish.
void AddStallView(SceneObject& canvas);

/// The logo, the game's name and a motto that types itself, as items of a column.
void AddGameTitle(SceneObject& column);

}  // namespace ember
