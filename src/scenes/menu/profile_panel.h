#pragma once

namespace ember {

class Scene;

/// The profile panel and its manager, which stay for the game scene.
void BuildProfilePanel(Scene& scene);

}  // namespace ember
