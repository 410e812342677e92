#pragma once

namespace ember {

class SceneObject;

/// A bobbing arrow, as a child of a marker, that points along the marker's forward axis.
SceneObject& AddArrow(SceneObject& at);

}  // namespace ember
