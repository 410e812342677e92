#pragma once

namespace ember {

struct GameScene;

/// The butcher's, the grocery and the vegetable shop. They need the kitchen's grocery box.
void BuildShops(GameScene& game);

}  // namespace ember
