#pragma once

namespace ember {

struct GameScene;

/// The flight over the town that a new player watches first.
void BuildIntro(GameScene& game);

}  // namespace ember
