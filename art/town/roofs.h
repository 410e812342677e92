#pragma once

#include "town/parts.h"
#include "town/site.h"

namespace art::town {

struct Roof {
    float length;  ///< Along the ridge, which runs along X.
    float span;
    float rise;
    Paint wall;  ///< Of the two gables.
    Paint tiles = kClay;
};

/// A tiled roof with deep eaves, on walls whose top is centred on the site.
void GableRoof(const Site& site, const Roof& roof);
/// Four flat slopes that meet in a point, for towers.
void PyramidRoof(const Site& site, float width, float rise);
void Chimney(const Site& site, float height);

}  // namespace art::town
