#pragma once

namespace ember {

class Scene;
struct Configuration;
struct Services;

/// The first scene: the managers that last the whole run, then the menu itself.
void BuildMenuScene(Scene& scene, const Configuration& config, const Services& services);

}  // namespace ember
