#pragma once

#include "people/looks.h"
#include "people/skeleton.h"

// The parts of a person at rest, bound to the joints.
namespace art {

Mesh Face(const Look& look);
Mesh HairAndHat(const Look& look);
Mesh Body(const Look& look, const Skeleton& skeleton);

}  // namespace art
