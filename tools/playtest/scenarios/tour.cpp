#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/core/environment_manager.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "playtest/cook.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/scenarios/scenarios.h"
#include "playtest/session.h"
#include "playtest/shift.h"
#include "playtest/tripod.h"

namespace ember {
namespace {

struct Portrait {
    const char* name;
    const char* spot;  ///< Where the dish stands on the tray.
};

/// In the order of the dish list.
constexpr Portrait kPortraits[Dish::count] = {
    {"kebab", "kebab_plate_spot"}, {"salad", "salad_plate_spot_1"}, {"bread", "bread_plate_spot_1"},
    {"juice", "glass_spot_1"},     {"coffee", "mug_spot_1"},        {"tikka", "tikka_plate_spot"},
    {"chops", "chops_plate_spot"},
};

constexpr Vec3 kCloseUpOffset{0, 0.22f, -0.24f};  ///< From a dish, on the cook's side.
constexpr float kDishHeight = 0.055f;
constexpr int kDiners = 3;
// Seconds.
constexpr float kDinersPatience = 180;
constexpr float kDuskMargin = 1;

/// One picture through a tripod's camera, without the interface.
void Photograph(Player& player, const std::string& name, const Tripod& /*camera*/) {
    player.Step();

    std::vector<Canvas*> overlays = App().GetScene().FindAll<Canvas>();
    std::erase_if(overlays, [](const Canvas* canvas) { return canvas->InWorld() || !canvas->IsEnabled(); });
    for (Canvas* canvas : overlays) canvas->SetEnabled(false);
    player.session.Shot(name);
    for (Canvas* canvas : overlays) canvas->SetEnabled(true);
}

void PhotographDishes(Player& player) {
    for (int dish = 0; dish < Dish::count; ++dish) {
        CookDish(player, dish);
        player.LookAt(player.Find("stall_sign").Position() + kUp);  // Or the dish would wear the aim's outline.
        const Vec3 place = player.Find(kPortraits[dish].spot).Position() + kUp * kDishHeight;
        Photograph(player, std::string("dish_") + kPortraits[dish].name,
                   Tripod(place + kCloseUpOffset, LookRotation(-kCloseUpOffset)));
    }
}

void PhotographTown(Player& player, const std::string& timeOfDay) {
    for (const std::string_view view : kTownViews)
        Photograph(player, timeOfDay + "_" + std::string(view), Tripod(view));
}

}  // namespace

void PlayTour(Player& player, const ScenarioOptions& options) {
    SavedGame saved = Veteran({Dish::kebab, Dish::tikka, Dish::chops});
    saved.language = options.language;
    player.session.Prepare(saved);
    LaunchToMenu(player);
    PressPlay(player);
    PhotographDishes(player);

    OpenStall(player);
    player.WaitUntil([] { return std::ssize(WaitingTables()) >= kDiners; }, kDinersPatience, "the terrace to fill");
    PhotographTown(player, "day");

    // Those who sit down late in the day are still waiting for their order after dusk.
    player.WaitUntil([] { return GameController::instance->IsDayEnded(); },
                     EnvironmentManager::instance->gameTimer + kDuskMargin, "the night");
    player.Require(!WaitingTables().empty(), "diners at the tables after dusk");
    PhotographTown(player, "night");
}

}  // namespace ember
