#pragma once

namespace ember {

struct GameScene;

/// The street's life: its light and sound, doors, walkers, posters, the stall's sign and the way home.
void BuildTown(GameScene& game);

// The pieces of it.
void BuildEnvironment(GameScene& game);
void BuildDoors(GameScene& game);
void BuildWayHome(GameScene& game);

}  // namespace ember
