/*
 * Plays the game on an offscreen display with a scripted player and prints the figures it measures
 * as JSON; an exception goes to stderr with exit code 1. The steps share one session and build on
 * each other: loading is timed first, then the stall is made busy, and views and simulation are
 * measured under that load. After nightfall come the restarts that show memory growth. Peak memory
 * is read last, so that it covers the whole run.
 */
#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "bench/meters.h"
#include "game/business/customer_manager.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/kitchen/kitchen_inventory.h"
#include "platform/offscreen_display.h"
#include "playtest/cook.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/shift.h"
#include "playtest/tripod.h"

namespace ember {
namespace {

// Odd, so that Median has a true middle to return: index 31 / 2 = 15, with 15 samples on either
// side.
constexpr int kFramesPerView = 31;
constexpr int kReloads = 20;
constexpr double kMillisecondsInASecond = 1000;

// Seconds of game time.
constexpr float kSimulatedTime = 15;
constexpr float kLoadPatience = 5;
constexpr float kDayPatience = 600;

/// Plays one day and some restarts, and measures on the way.
class Bench {
public:
    nlohmann::ordered_json Run() {
        MeasureLoading();
        MakeTheStallBusy();
        MeasureViews();
        MeasureSimulation();
        // Looks only at this moment, after the measuring: by now no table may have emptied and the
        // grill must still burn, or the figures would describe a lighter load.
        player_.Require(IsStallBusy(), "the stall to have been busy throughout");

        player_.WaitUntil([] { return GameController::instance->IsDayEnded(); }, kDayPatience, "the night");
        // The night's views are drawn before the memory baseline is taken, so that what they load
        // for the first time is not counted as growth.
        DrawEveryView();
        MeasureGrowth();
        Report("peak_rss_mb", PeakResidentMegabytes());
        return figures_;
    }

private:
    // Keeps two decimals: 16.6667 becomes 1666.67, rounds to 1667 and is stored as 16.67.
    void Report(const char* name, double value) { figures_[name] = std::round(value * 100) / 100; }

    static bool IsStallBusy() {
        return WaitingTables().size() == CustomerManager::instance->tables.size() &&
               KitchenInventory::instance->isCoalFired;
    }

    void MeasureLoading() {
        // Until now the process has done little but load its libraries.
        const double beforeMain = MillisecondsSinceLaunch();
        // `beforeMain` is read before this and the timer starts after it, so preparing the save
        // counts in neither part of start_ms.
        session_.Prepare(Veteran({Dish::tikka, Dish::chops}));  // Those who order these wait longest.
        Report("start_ms", beforeMain + Milliseconds([&] {
                               display_.emplace(OffscreenDisplay::Quality::asPlayed);
                               session_.Launch();
                               display_->Draw();
                           }));

        player_.Press("ConsentDecline");
        player_.Wait(1);
        Report("scene_load_ms", Milliseconds([&] { LoadGameScene("Play"); }));
    }

    /// From the press of a button to the first frame of the street.
    void LoadGameScene(const char* button) {
        player_.Press(button);
        player_.WaitUntil(Fingers::CanWalk, kLoadPatience, "the game scene");
        display_->Draw();
    }

    void MakeTheStallBusy() {
        for (int dish = 0; dish < Dish::count; ++dish) CookDish(player_, dish);
        OpenStall(player_);
        player_.WaitUntil(IsStallBusy, kDayPatience, "four busy tables");
    }

    /// The first sight of a thing sends it to the GPU.
    void DrawEveryView() {
        for (const std::string_view view : kTownViews) {
            const Tripod tripod(view);
            player_.Step();
            display_->Draw();
        }
    }

    void MeasureViews() {
        // An untimed round first, so that the uploads to the GPU do not land in the samples below.
        DrawEveryView();
        RenderStats worst;
        double slowest = 0;
        std::vector<double> floors;
        for (const std::string_view view : kTownViews) {
            const Tripod tripod(view);
            std::vector<double> frames;
            for (int frame = 0; frame < kFramesPerView; ++frame) {
                frames.push_back(Milliseconds([&] { PlayFrame(worst); }));
                // In between, so that whatever else the machine is doing slows both alike.
                floors.push_back(Milliseconds([&] { display_->DrawFloor(); }));
            }
            // Keeps the view with the highest median. With medians of 4, 7 and 5 ms the second
            // view stays, as 5 < 7 skips the third; on a tie the later view wins.
            if (Median(frames) < slowest) continue;
            slowest = Median(frames);
            figures_["slowest_view"] = view;
        }
        Report("frame_ms", slowest);
        Report("floor_ms", Median(floors));
        figures_["draw_calls"] = worst.drawCalls;
        figures_["triangles"] = worst.triangles;
    }

    // The two maxima are kept apart and run across all views, so they may come from different
    // frames, and neither need belong to the slowest view.
    void PlayFrame(RenderStats& worst) {
        player_.Step();
        const RenderStats drawn = display_->Draw();
        worst.drawCalls = std::max(worst.drawCalls, drawn.drawCalls);
        worst.triangles = std::max(worst.triangles, drawn.triangles);
    }

    /// With the player on the move, as one who stands still costs next to nothing.
    void MeasureSimulation() {
        const double start = session_.Seconds();
        const double taken = Milliseconds([&] {
            while (session_.Seconds() - start < kSimulatedTime) {
                player_.WalkTo("stall_doorstep");
                player_.WalkTo("gate_doorstep");
            }
        });
        // Game seconds per real second: 15 s played in 500 ms give 15 * 1000 / 500 = 30. The time
        // played is read again because the loop only ends after a whole round trip, past
        // kSimulatedTime.
        Report("sim_speed", (session_.Seconds() - start) * kMillisecondsInASecond / taken);
    }

    void MeasureGrowth() {
        const auto restart = [&] {
            player_.Press("Pause");
            LoadGameScene("Restart");
        };
        // One restart before the baseline, so that what only the first one allocates is left out.
        restart();
        const double before = ResidentMegabytes();
        for (int reload = 0; reload < kReloads; ++reload) restart();
        // The total over all kReloads restarts, not per restart; it is negative if memory has
        // shrunk.
        Report("growth_mb", ResidentMegabytes() - before);
    }

    // Empty until MeasureLoading creates it, so that its creation is part of start_ms. As the
    // first member it is destroyed last, after the player and the session.
    std::optional<OffscreenDisplay> display_;
    Session session_;
    Player player_{session_};
    // Keeps the order of insertion, so the figures print in the order in which they were first
    // reported.
    nlohmann::ordered_json figures_;
};

}  // namespace
}  // namespace ember

int main() {
    try {
        fmt::print("{}\n", ember::Bench().Run().dump(2));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
