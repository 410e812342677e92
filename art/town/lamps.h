#pragma once

#include "town/parts.h"
#include "town/site.h"

namespace art::town {

/// A glazed lantern that stands on the site and burns at night.
void Lantern(const Site& site, float size, float brightness);
void LampPost(const Site& site);
/// A lantern on a bracket from a wall at z = 0.
void WallLantern(const Site& site);
/// A shaded lamp that hangs from a ceiling at the site and burns day and night.
void Pendant(const Site& site, Paint shade, float brightness);
/// A string of bulbs that burn at night.
void Festoon(const Site& site, vec3 from, vec3 to);

}  // namespace art::town
