#pragma once

#include <vector>

#include "baker/atlas.h"
#include "baker/glow.h"

namespace art {

/// Averages each texel with its neighbours on the same surface, twice as widely with each pass. Buried texels are
/// left out, so light does not creep under walls.
void Denoise(const Atlas& atlas, std::vector<Glow>& light, int passes);

/// Gives buried texels the light of the open ones beside them, so that filtering draws no dark line where surfaces
/// meet.
void FillBuried(const Atlas& atlas, std::vector<Glow>& light);

}  // namespace art
