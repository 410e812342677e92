#pragma once

namespace ember {

struct GameScene;

/// The thirteen steps and the rating tip. They point at the town, the kitchen and the heads-up display.
void BuildTutorial(GameScene& game);

}  // namespace ember
