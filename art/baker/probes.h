#pragma once

#include "baker/baker.h"
#include "kit/image.h"

namespace art {

/// The light that moving things take from where they stand: at each point of a grid, what falls on a cube's sides.
struct ProbeGrid {
    vec3 origin;
    vec3 spacing;
    glm::ivec3 count;
    std::array<Image, 2> images;  ///< By day and by night: six pixels a probe along X, then rows along Z, then Y.
};

ProbeGrid BakeProbes(const Baker& baker, const Bounds& area, int rays);

}  // namespace art
