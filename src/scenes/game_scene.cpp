/*
 * Builds the game scene by calling the builders of its places and panels in a fixed order. They
 * share one GameScene, which each may read and add to, so a builder can rely only on those called
 * before it.
 */
#include "scenes/game_scene.h"

#include "engine/graphics/model.h"
#include "engine/storage/data_table.h"
#include "game/business/recipes/receipy_manager.h"
#include "game/core/game_controller.h"
#include "game/interface/instruction_task_manager.h"
#include "scenes/business/shops.h"
#include "scenes/business/terrace.h"
#include "scenes/guidance/intro.h"
#include "scenes/guidance/tutorial.h"
#include "scenes/hud/hud.h"
#include "scenes/kitchen/kitchen.h"
#include "scenes/player.h"
#include "scenes/town/town.h"

namespace ember {

void BuildGameScene(Scene& scene, const Configuration& config) {
    SceneObject& managers = scene.AddObject("Managers");
    auto& controller = managers.Add<GameController>();
    controller.inGameAutoAdTimer = DataTable::Load("tuning.toml").PositiveFloat("adverts.timed_advert_seconds");
    managers.Add<InstructionTaskManager>();
    managers.Add<ReceipyManager>();

    // Components start in the order of building: the interface reads the menu that the kitchen loads at its start.
    GameScene game{scene, config, LoadModel("models/town.glb").Instantiate(), controller};
    // Comes before the shops, which take their grocery box from the kitchen by way of the
    // controller.
    game.lockedTools = BuildKitchen(scene, controller);
    BuildHud(game);
    BuildPlayer(game);
    BuildTown(game);
    BuildShops(game);
    BuildTerrace(game);
    // The guidance comes last: it looks up objects and reads references that the earlier builders
    // leave behind.
    BuildTutorial(game);
    BuildIntro(game);
}

}  // namespace ember
