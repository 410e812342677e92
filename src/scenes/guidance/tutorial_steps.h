#pragma once

namespace ember {

class TutorialManager;
struct GameScene;

/// Gives each step its pointer panel, on the manager's canvas, and its trigger or arrows in the world.
void AddTutorialSteps(const GameScene& game, TutorialManager& tutorial);

}  // namespace ember
