#include "scenes/town/town.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/enclosure.h"
#include "engine/graphics/model.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_agent.h"
#include "game/ads_mediation/store_links.h"
#include "game/core/arrow_indicator.h"
#include "game/core/game_controller.h"
#include "game/core/public_movement.h"
#include "game/core/sign_board.h"
#include "game/core/trigger_detecter.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/town/arrow.h"
#include "scenes/town/people.h"

namespace ember {
namespace {

constexpr int kWalkers = 6;
/// Where the arrow that points home floats, in front of the player's body.
constexpr Vec3 kCompassPosition{0, 1.0f, -1.9f};

void BuildWalkers(GameScene& game) {
    for (int i = 0; i < kWalkers; ++i) {
        const SceneObject& loop = game.town.Find(Numbered("walker", i));
        SceneObject& person = AddPerson(PersonModel(kPersonLooks - 1 - i), "walk", game.town);
        person.MoveTo(loop.Child(0));
        person.Add<NavAgent>();
        person.Add<publicMovement>().waypoints.assign(loop.Children().begin(), loop.Children().end());
    }
}

void BuildSign(GameScene& game) {
    auto& sign = game.town.Find("stall_sign").Add<SignBoard>();
    MakeTappable(sign, "sign");
    sign.Object()
        .Child(1)
        .Add<Animator>(LoadModel("models/town.glb").FindClip("sign_flip"), /*loop=*/false)
        .SetEnabled(false);
    game.controller.shopSignRef = sign;
}

void BuildWayHome(GameScene& game) {
    SceneObject& trigger = game.town.Find("day_end_trigger");
    trigger.Add<TriggerDetecter>().dayEndTrigger = true;
    trigger.SetActive(false);  // The player starts inside it.
    game.controller.endDayTrigger = trigger;

    SceneObject& compass = game.controller.player->AddChild("DayEndArrow");
    compass.SetLocalPosition(kCompassPosition);
    compass.Add<ArrowIndicator>().targetPosition = game.town.Find("home_arrow");
    AddArrow(compass);
    game.controller.dayEndArrow = compass;
}

}  // namespace

void BuildTown(GameScene& game) {
    App().Navigation().Load("assets/navigation/town.navmesh");
    BuildEnvironment(game);
    for (const std::string room : {"home", "butcher", "grocery", "veggie", "kitchen"}) {
        game.town.Find(room + "_enclosure").Add<Enclosure>();
    }
    BuildDoors(game);
    BuildWalkers(game);
    BuildSign(game);
    BuildWayHome(game);
    MakeTappable(game.town.Find("poster_torvessa").Add<TorvessaLink>(), "torvessa");
    MakeTappable(game.town.Find("poster_lumbrae").Add<LumbraeLink>(), "lumbrae");
}

}  // namespace ember
