#pragma once

#include "engine/application.h"
#include "game/core/configuration.h"
#include "services/services.h"

namespace ember {

/// Gives an application the game's two scenes and asks for the menu, which its first step then loads.
/// The services must outlive the application.
void LaunchEmberside(Application& app, const Configuration& config, const Services& services);

}  // namespace ember
