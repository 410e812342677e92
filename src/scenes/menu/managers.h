#pragma once

namespace ember {

class Scene;
struct Configuration;
struct Services;

/// The managers of languages, content, progress, sound and rewarded cash. Each has a root object to itself, because it
/// keeps that object through scene loads, or destroys it if it is a duplicate.
void BuildManagers(Scene& scene, const Configuration& config, const Services& services);

}  // namespace ember
