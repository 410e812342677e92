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
/// From an empty folder to level 6 on earned cash alone, with every recipe followed and every dish served.
void PlayCareer(Player& player, const ScenarioOptions& options);
/// Twenty minutes of a player who does anything at any moment. The game must keep its rules, and still work afterwards.
void PlayMonkey(Player& player, const ScenarioOptions& options);

/// How both of those begin: consent, language, intro, tutorial and the guided kebab, which is left on the tray.
void PlayNewcomersMorning(Player& player, const ScenarioOptions& options);

/// Pictures of the town by day and by night, with customers at the tables, and of every finished dish.
void PlayTour(Player& player, const ScenarioOptions& options);

}  // namespace ember
