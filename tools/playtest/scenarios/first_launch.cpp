#include "game/interface/tutorial_manager.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/scenarios/scenarios.h"

namespace ember {

void PlayFirstLaunch(Player& player, const ScenarioOptions& options) {
    player.acceptsAdverts = true;
    LaunchToMenu(player, options.language);
    player.Shot("menu");
    PressPlay(player);
    WatchIntro(player);
    FollowTutorial(player, TutorialStep::count);
}

}  // namespace ember
