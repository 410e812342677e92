#pragma once

#include <functional>

/// The screens that the stand-ins lay over the game. Each survives scene loads and destroys itself when it is done.
namespace ember {

class SceneObject;

SceneObject& ShowConsentForm(std::function<void(bool accepted)> answered);

/// A placeholder advert, under which the game stands still. It can always be closed. With `rewarded` set it counts
/// down, and calls that if it is still open at the end.
SceneObject& ShowAdvertCard(std::function<void()> rewarded, std::function<void()> closed);

}  // namespace ember
