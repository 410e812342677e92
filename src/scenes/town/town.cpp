/*
 * Brings the street to life by finding named nodes of the town and adding components to them.
 * BuildTown loads the navigation mesh, then runs the builders for environment, doors, walkers,
 * sign and way home. BuildWayHome needs the player on the game controller, so BuildPlayer must run
 * before BuildTown.
 */
#include "scenes/town/town.h"

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/graphics/enclosure.h"
#include "engine/graphics/model.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_agent.h"
#include "game/ads_mediation/store_links.h"
#include "game/core/game_controller.h"
#include "game/core/public_movement.h"
#include "game/core/sign_board.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"
#include "scenes/town/people.h"

namespace ember {
namespace {

constexpr int kWalkers = 6;

void BuildWalkers(GameScene& game) {
    for (int i = 0; i < kWalkers; ++i) {
        const SceneObject& loop = game.town.Find(Numbered("walker", i));
        // Looks are taken from the end of the range: walker 0 gets look 7 and walker 5 gets look
        // 2. More than eight walkers would make the number negative.
        SceneObject& person = AddPerson(PersonModel(kPersonLooks - 1 - i), "walk", game.town);
        // Starts at the first waypoint of its own loop.
        person.MoveTo(loop.Child(0));
        person.Add<NavAgent>();
        person.Add<publicMovement>().waypoints.assign(loop.Children().begin(), loop.Children().end());
    }
}

void BuildSign(GameScene& game) {
    auto& sign = game.town.Find("stall_sign").Add<SignBoard>();
    MakeTappable(sign, "sign");
    // The flip plays once and starts disabled, so the sign stays still until the animator is
    // enabled.
    sign.Object()
        .Child(1)
        .Add<Animator>(LoadModel("models/town.glb").FindClip("sign_flip"), /*loop=*/false)
        .SetEnabled(false);
    game.controller.shopSignRef = sign;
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
