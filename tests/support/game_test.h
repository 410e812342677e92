#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/scene/scene.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/core/ids.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace ember {

/// The real game on a data folder of its own, empty until a test writes to it, and a scripted player who declines
/// adverts.
class GameTest : public testing::Test {
protected:
    /// Writes the saves and settings of a player who has chosen a language and seen the intro, with what `saved`
    /// holds (by default a new player's record, an empty kitchen and a finished tutorial), then goes through the menu
    /// into the game scene, where the player stands at home.
    void StartGame(const SavedGame& saved = {}) {
        session.Prepare(saved);
        Relaunch();
    }

    void Relaunch() {
        LaunchToMenu(player);
        PressPlay(player);
    }

    /// Does something with the adverts' cool-down over, and tells whether that brought an advert.
    bool BringsAdvert(const std::function<void()>& act) {
        player.Wait(0.5f);  // The next advert loads.
        float& coolDown = AdsMediationManager::instance->interAdDelayTimer;
        coolDown = 0;
        act();
        const bool brought = coolDown > 0;
        AdsMediationManager::instance->ResetInterstitialTimer();
        return brought;
    }

    /// How often an analytics event of this name has been sent.
    int TimesReported(const std::string& event) const {
        std::ifstream file(session.DataPath() + "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find("\"event\":\"" + event + '"') != line.npos;
        return count;
    }

    Session session;
    Player player{session};
};

}  // namespace ember
