#pragma once

namespace ember {

struct GameScene;

/// The stall's tables and the customers who come to them.
void BuildTerrace(GameScene& game);

}  // namespace ember
