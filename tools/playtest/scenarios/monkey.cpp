#include "playtest/scenarios/scenarios.h"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/business/shelf_items/shelf_items.h"
#include "game/core/game_manager.h"
#include "game/core/player_data_manager.h"
#include "game/core/settings.h"
#include "game/interface/tutorial_manager.h"
#include "game/kitchen/items/kitchen_item.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"
#include "playtest/cook.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/scenarios/mischief.h"
#include "playtest/session.h"
#include "playtest/shift.h"
#include "playtest/watchdog.h"

namespace ember {
namespace {

// Seconds.
constexpr double kPlayTime = 20 * 60;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kLongestAttention = 25;
constexpr float kLongestShift = 60;
constexpr float kWayOutPatience = 120;

constexpr int kMostPurchases = 5;
constexpr int kCashForAnyOrder = 150;

/// Thrown into the middle of an act when the monkey loses interest in it.
struct Distraction {};

const PlayerData& Record() {
    return PlayerDataManager::instance->playerData;
}

/// A failure's kind: what went wrong, in which act, whatever the numbers.
std::string KindOf(const std::string& act, const PlaytestFailure& failure) {
    std::string problem = failure.what();
    problem = problem.substr(0, problem.find('\n'));
    std::string kind = act + ": ";
    for (const char c : problem.substr(problem.find(": ") + 2)) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (kind.back() == '-') kind.pop_back();
            if (kind.back() != '#') kind += '#';
        } else if (c != '.' || kind.back() != '#') {
            kind += c;
        }
    }
    return kind;
}

/// Mixes mischief with sensible play, and often drops either half way. An act that fails for the state that the
/// monkey's own mess has left the kitchen in is only counted; one that the town or the interface made fail is a fault
/// of the game's, reported at the end.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player_(player), random_(~seed), watchdog_(player.session) {
        player.session.afterFrame = [this] {
            watchdog_.Check();
            if (Now() > distractedAt_) throw Distraction();
        };
    }
    Monkey(const Monkey&) = delete;
    ~Monkey() { player_.session.afterFrame = nullptr; }

    void Play() {
        while (Now() < kPlayTime) {
            GetBackToPlay();
            Attempt(PickAct());
        }
        for (const Act& act : acts_)
            fmt::print("{:>14}: {} finished, {} dropped, {} failed\n", act.name, act.finished, act.dropped, act.failed);
        fmt::print("{} orders served in the midst of it\nFailures amid its own mess:\n", Record().totalServedOrders);
        for (const auto& [kind, count] : messes_) fmt::print("{:>6} {}\n", count, kind);
        if (faults_.empty()) return;
        std::string faults;
        for (const auto& [kind, first] : faults_) faults += "\n" + first;
        throw std::logic_error(
            fmt::format("{} kinds of failure that were not the monkey's doing:{}", faults_.size(), faults));
    }

    /// Whatever has been saved, a sober player must be able to carry on from it.
    void SoberUp() {
        const Player::Goal goal(player_, "serve an order after all that");
        LaunchToMenu(player_);
        if (Record().cash < kCashForAnyOrder) WatchVideosForCash();
        GetBackToPlay();
        if (!Setting::tutorialDone.IsOn()) FollowTutorial(player_, TutorialStep::count);
        FillTheMenu();
        OpenStall(player_);
        Shift shift(player_);
        shift.WorkUntil([&] { return !shift.dishesServed.empty(); });
        player_.Require(!shift.dishesServed.empty(), "an order to have been served");
    }

private:
    struct Act {
        const char* name;
        int weight;
        std::function<void()> perform;
        int finished = 0;
        int dropped = 0;
        int failed = 0;
    };

    double Now() const { return player_.session.Seconds(); }

    Act& PickAct() {
        int lot = random_.Int(
            0, std::transform_reduce(acts_.begin(), acts_.end(), 0, std::plus(), std::mem_fn(&Act::weight)));
        return *std::ranges::find_if(acts_, [&](const Act& act) { return (lot -= act.weight) < 0; });
    }

    void Attempt(Act& act) {
        if (random_.Int(0, 3) == 0) distractedAt_ = Now() + random_.Float(0, kLongestAttention);
        try {
            act.perform();
            ++act.finished;
        } catch (const PlaytestFailure& failure) {
            ++act.failed;
            if (failure.cause == PlaytestFailure::Cause::state) {
                ++messes_[KindOf(act.name, failure)];
            } else {
                faults_.try_emplace(KindOf(act.name, failure), fmt::format("in \"{}\" {}", act.name, failure.what()));
            }
        } catch (const Distraction&) {
            ++act.dropped;
        }
        distractedAt_ = kNever;
        player_.fingers.LetGo();
        player_.Step();
    }

    /// From the menu, the intro or any panel.
    void GetBackToPlay() {
        const Player::Goal goal(player_, "get back to playing");
        for (const double start = Now(); !Fingers::CanWalk();) {
            player_.Require(Now() - start < kWayOutPatience, "a way out");
            if (!player_.PressWayOut()) mischief_.PressAnyButton();
        }
    }

    /// Empties the hand, and sees to the next step of the tutorial if there is one. False if there was.
    bool GetReadyToWork() {
        if (!Setting::tutorialDone.IsOn()) {
            const int step = TutorialManager::instance->instructionCounter;
            FollowTutorial(player_, random_.Int(step, TutorialStep::count) + 1);
            return false;
        }
        WaitForTheKitchen(player_);
        if (player_.Held() && !player_.Held()->indicator.empty() && player_.Held()->CurrentSpot().Object().IsShown())
            player_.Tap(player_.Held()->CurrentSpot().Object());
        WaitForTheKitchen(player_);  // What was just put on a spot may set it to work.
        if (player_.Held()) player_.Throw();
        return true;
    }

    /// The only way back into business for one who has squandered everything.
    void WatchVideosForCash() {
        for (const char* button : {"Settings", "Privacy options", "ConsentAccept", "Close"}) player_.Press(button);
        player_.Wait(1);
        while (Record().cash < kCashForAnyOrder) player_.WatchVideo("WatchAd");
    }

    void FillTheMenu() {
        const KitchenInventory& kitchen = *KitchenInventory::instance;
        if (!kitchen.isHaveMenuItemInTodaysPanel()) ChooseDish(player_, Dish::kebab);
        if (!kitchen.isHaveMenuItemInTodaysPanel()) CookDish(player_, Dish::kebab);
        player_.ClearTheView();
    }

    void Cook() {
        if (!GetReadyToWork()) return;
        const int dish = random_.Int(0, std::min<int>(Record().playerLevel + 1, Dish::count));
        if (!GameManager::instance->menuItems[dish].isCookedFirstTime) ChooseDish(player_, dish);
        CookDish(player_, dish);
    }

    void RunTheStall() {
        if (!GetReadyToWork()) return;
        if (GameController::instance->IsDayEnded()) return GoHome(player_);
        FillTheMenu();
        if (GameController::instance->dayStatus == DayStatus::beforeStart) OpenStall(player_);
        const double end = Now() + random_.Float(0, kLongestShift);
        Shift(player_).WorkUntil([&] { return Now() > end; });
    }

    void GoShopping() {
        if (!GetReadyToWork()) return;
        const std::vector<ShelfItem*> shelves = App().GetScene().FindAll<ShelfItem>();
        std::vector<int> goods(random_.Int(1, kMostPurchases + 1));
        for (int& id : goods) id = random_.Pick(shelves)->itemProps->id;
        Buy(player_, goods);
        BringBoxHome(player_);
    }

    void Pause(const char* wayOn) {
        player_.Press("Pause");
        player_.Wait(random_.Float(0, 1));
        player_.Press(wayOn);
    }

    /// As when a call comes in.
    void SwitchAway() {
        Input::ReleaseAll();
        App().SetPaused(true);
        App().SetPaused(false);
    }

    Player& player_;
    Random random_;
    Watchdog watchdog_;
    Mischief mischief_{player_, random_};
    double distractedAt_ = kNever;
    std::map<std::string, int> messes_;          ///< How often, by kind.
    std::map<std::string, std::string> faults_;  ///< The first of each kind.
    std::vector<Act> acts_{
        {"stagger", 16, [this] { mischief_.Stagger(); }}, {"tap anything", 14, [this] { mischief_.TapAnything(); }},
        {"fiddle", 12, [this] { mischief_.Fiddle(); }},   {"hurl", 20, [this] { mischief_.Hurl(); }},
        {"mash", 14, [this] { mischief_.Mash(); }},       {"cook", 8, [this] { Cook(); }},
        {"run the stall", 10, [this] { RunTheStall(); }}, {"go shopping", 4, [this] { GoShopping(); }},
        {"pause", 3, [this] { Pause("Resume"); }},        {"switch away", 2, [this] { SwitchAway(); }},
        {"restart", 2, [this] { Pause("Restart"); }},     {"relaunch", 2, [this] { LaunchToMenu(player_); }},
    };
};

}  // namespace

void PlayMonkey(Player& player, const ScenarioOptions& options) {
    // One seed in three is a newcomer; the others have every dish to choose from, and three recipes still to learn.
    if (options.seed % 3 != 0) {
        SavedGame saved = Veteran({Dish::kebab, Dish::juice});
        saved.player.menuItems = {Dish::kebab, Dish::bread, Dish::juice, Dish::chops};
        saved.language = options.language;
        player.session.Prepare(saved);
    }
    player.acceptsAdverts = options.seed % 2 == 0;
    Monkey monkey(player, options.seed);
    LaunchToMenu(player, options.language);
    monkey.Play();
    monkey.SoberUp();
}

}  // namespace ember
