#pragma once

#include <vector>

#include "kit/noise.h"
#include "town/parts.h"
#include "town/site.h"

// Walls and what is set into them. All lie in a site's plane z = 0 and face +Z.
namespace art::town {

struct Opening {
    float x = 0;  ///< Of its middle.
    float sill = 0;
    float width = 1;
    float height = 1.5f;
    bool arched = false;

    float Left() const { return x - width / 2; }
    float Right() const { return x + width / 2; }
    float Top() const { return sill + height; }
    /// Anticlockwise, and `margin` larger all round.
    Outline Edge(float margin = 0) const;
};
using Openings = std::vector<Opening>;

Mesh PiercedWall(vec2 min, vec2 max, const Openings& openings, Paint paint);
/// A raised band round an opening, and the lining of the hole to `depth` behind the wall's face.
Mesh Surround(const Opening& opening, float band, float depth, Paint paint);
/// A band along the foot of a wall that stops at its doorways.
Mesh Skirting(float left, float right, vec2 heightAndDepth, Openings openings, Paint paint);

/// A recessed window with a stone surround and sill.
void Window(const Site& site, const Opening& opening, Random& random);
void Shutters(const Site& site, const Opening& opening, Paint paint, Random& random);
void Balcony(const Site& site, const Opening& opening, Random& random);
/// A front door that never opens.
void ShutDoor(const Site& site, const Opening& opening, Paint paint);

}  // namespace art::town
