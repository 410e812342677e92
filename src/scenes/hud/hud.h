#pragma once

namespace ember {

struct GameScene;

/// Adds the UIController with its heads-up display and panels, and gives `game` its joystick and look pad.
void BuildHud(GameScene& game);

}  // namespace ember
