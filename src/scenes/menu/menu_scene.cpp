/*
 * Runs the four builders of the menu scene in order, with adverts ahead of the managers that ask
 * for them during creation.
 */
#include "scenes/menu/menu_scene.h"

#include "scenes/menu/adverts.h"
#include "scenes/menu/managers.h"
#include "scenes/menu/profile_panel.h"
#include "scenes/menu/title_screen.h"

namespace ember {

void BuildMenuScene(Scene& scene, const Configuration& config, const Services& services) {
    BuildAdverts(scene, services);
    BuildManagers(scene, config, services);
    BuildProfilePanel(scene);
    BuildTitleScreen(scene, config);
}

}  // namespace ember
