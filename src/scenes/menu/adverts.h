#pragma once

namespace ember {

class Scene;
struct Services;

/// Adds the attribution reporter and the advert object, with the keys and ad units of data/config.toml. They come
/// first in the menu scene, because the other managers ask for adverts while they are created.
void BuildAdverts(Scene& scene, const Services& services);

}  // namespace ember
