#pragma once

// Everything that a panel is built from.

#include "scenes/widgets/buttons.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/labels.h"
#include "scenes/widgets/modal.h"
#include "scenes/widgets/motion.h"
#include "scenes/widgets/pictures.h"
#include "scenes/widgets/theme.h"
