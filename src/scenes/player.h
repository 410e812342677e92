#pragma once

namespace ember {

struct GameScene;

/// The player's body and camera. It needs the heads-up display's joystick and look pad.
void BuildPlayer(GameScene& game);

}  // namespace ember
