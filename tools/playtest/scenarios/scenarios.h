#pragma once

#include <cstdint>

namespace ember {

class Player;

struct ScenarioOptions {
    std::uint64_t seed = 1;
    int language = 0;
};

// Each plays from the launch on, and throws if the game lets it down.

/// A newcomer's first day, from the consent form to the results, and the progress after a relaunch.
void PlayFirstLaunch(Player& player, const ScenarioOptions& options);

}  // namespace ember
