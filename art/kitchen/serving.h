#pragma once

#include "kit/model.h"
#include "props/grill_meats.h"

namespace art {

/// Where a grilled dish's plate stands on the tray that is being filled.
Pose PlateOnTray(Meat meat);
/// Adds the row of a container's copies, `step` apart around the one at `middle`.
void AddContainers(Model& kitchen, const Node& container, const Pose& middle, vec3 step);

}  // namespace art
