/*
 * Registers the builders of both scenes, then requests the menu.
 */
#include "scenes/emberside.h"

#include "engine/log.h"
#include "game/core/ids.h"
#include "scenes/game_scene.h"
#include "scenes/menu/menu_scene.h"

namespace ember {

void LaunchEmberside(Application& app, const Configuration& config, const Services& services) {
    SetDeveloperLog(config.developerLog);
    // Builders run after this function has returned, so they hold copies.
    app.AddScene([config, services](Scene& scene) { BuildMenuScene(scene, config, services); });
    app.AddScene([config](Scene& scene) { BuildGameScene(scene, config); });
    app.LoadScene(SceneId::menu);
}

}  // namespace ember
