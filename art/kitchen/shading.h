#pragma once

#include "kit/model.h"

namespace art {

/// Gives props the shade that a lightmap gives to fixed things: darker vertices in their hollows and where their parts
/// meet, and a contact shadow. Placement spots are left alone.
void ShadeProps(Model& model);

}  // namespace art
