#pragma once

#include <string>

#include "engine/ui/image.h"
#include "scenes/widgets/theme.h"

namespace ember {

/// The drawing data/icons/<name>.svg.
Sprite Icon(const std::string& name);

/// `tint` colours the plain white icons; leave it out for the painted ones.
Image& AddIcon(SceneObject& parent, const std::string& name, const Placement& place, Color tint = Palette::white);
/// Keeps its aspect. Without a sprite it shows nothing until the game gives it one.
Image& AddPicture(SceneObject& parent, std::string name, Sprite sprite, const Placement& place);
/// An opaque picture over the whole window.
Image& AddBackdrop(SceneObject& parent, Sprite sprite);

/// These two return the image whose fill amount shows the value; it is child 0 of the frame that `place` places.
Image& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, Color color = Palette::ember);
/// Five stars: make it five times as wide as high.
Image& AddStars(SceneObject& parent, std::string name, const Placement& place);

/// A dark pill with an icon and the returned label for a figure, such as the player's cash.
Label& AddCounter(SceneObject& parent, std::string name, const std::string& icon, const Placement& place);
/// A pulsing red dot on the parent's top right corner.
SceneObject& AddAttentionDot(SceneObject& parent);

}  // namespace ember
