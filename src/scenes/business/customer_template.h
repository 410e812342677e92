#pragma once

#include "engine/scene/scene.h"

namespace ember {

class Model;

/// A customer with this body.
Template CustomerTemplate(const Model& model);

}  // namespace ember
