#include <gtest/gtest.h>

#include <fmt/core.h>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

// Seconds.
constexpr float kLongestStartUp = 60;  ///< With the intro, which a poke may keep waiting.
constexpr float kWayOnPatience = 60;

/// The buttons that take a player back to the game from wherever a stray tap has led.
constexpr const char* kWaysOn[] = {"AdvertClose", "IntroTap", "Resume", "Close", "Cancel", "NoThanks"};

struct Launch {
    const char* name;
    bool introSeen;
    bool acceptsAdverts;
};

void PrintTo(const Launch& launch, std::ostream* out) {
    *out << launch.name;
}

/// Done in a frame; true if it pressed a button, so that the player leaves that frame's tap to it.
using Poke = std::function<bool()>;

Button* WayOn() {
    for (const char* name : kWaysOn) {
        if (Button* button = Fingers::FindButton(name)) return button;
    }
    return nullptr;
}

Poke Pressing(Key key) {
    return [key] {
        TapKey(key);
        return false;
    };
}

class StartUpTest : public testing::TestWithParam<Launch> {
protected:
    /// From the press of Play to the first frame in which the player can walk, pokes in every frame, and takes the way
    /// on that a sensible player would in each frame that the poke leaves to it. Then the player must find a way on.
    /// False if the poke never pressed a button.
    bool PokeEveryFrame(const std::string& what, const Poke& poke) {
        Session session;
        Player player(session);
        player.acceptsAdverts = GetParam().acceptsAdverts;
        player.closesAdverts = false;  // The advert's button is one to poke at too.
        if (GetParam().introSeen) session.Prepare({});
        LaunchToMenu(player);
        Fingers::Tap(*Fingers::FindButton("Play"));

        bool pressed = false;
        lastPress_.clear();
        for (float waited = 0; waited < kLongestStartUp; waited += Session::kFrameTime) {
            player.Step();
            const bool canWalk = Fingers::CanWalk();
            if (poke()) {
                pressed = true;
            } else if (Button* way = WayOn()) {
                Fingers::Tap(*way);
            }
            if (canWalk) break;
        }
        player.Step();
        for (float waited = 0; !Fingers::CanWalk() && waited < kWayOnPatience; waited += Session::kFrameTime) {
            if (Button* way = WayOn()) Fingers::Tap(*way);
            player.Step();
        }
        EXPECT_TRUE(Fingers::CanWalk()) << "with " << what << " in every frame" << lastPress_;
        return pressed;
    }

    bool TapButtonAt(std::size_t place) {
        std::vector<Button*> buttons;
        for (Control* control : App().Ui().ReachableControls()) {
            if (auto* button = dynamic_cast<Button*>(control)) buttons.push_back(button);
        }
        if (place >= buttons.size()) return false;
        lastPress_ = fmt::format(", the last on {} in frame {}", buttons[place]->Object().name, App().Time().Frame());
        Fingers::Tap(*buttons[place]);
        return true;
    }

    std::string lastPress_;
};

TEST_P(StartUpTest, NoTapKeyOrSwitchFromPlayUntilThePlayerCanWalkLeadsToADeadEnd) {
    // The frontmost button that can be reached, then the one behind it, and so on, until no frame has so many.
    std::size_t place = 0;
    while (PokeEveryFrame(fmt::format("a tap on reachable button {}", place), [&] { return TapButtonAt(place); }))
        ++place;
    PokeEveryFrame("the escape key", Pressing(Key::escape));
    PokeEveryFrame("the enter key", Pressing(Key::enter));
    PokeEveryFrame("switching away and back", [] {
        Input::ReleaseAll();
        App().SetPaused(true);
        App().SetPaused(false);
        return false;
    });
}

INSTANTIATE_TEST_SUITE_P(Launches, StartUpTest,
                         testing::Values(Launch{"First", false, false}, Launch{"FirstWithAdverts", false, true},
                                         Launch{"Later", true, false}, Launch{"LaterWithAdverts", true, true}),
                         [](const testing::TestParamInfo<Launch>& info) { return info.param.name; });

}  // namespace
}  // namespace ember
