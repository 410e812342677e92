#pragma once

namespace ember {

class Scene;
struct Configuration;

/// The main menu with its panels.
void BuildTitleScreen(Scene& scene, const Configuration& config);

}  // namespace ember
