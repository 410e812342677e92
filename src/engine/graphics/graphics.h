#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/lighting.h"
#include "engine/graphics/model.h"

namespace ember {

/// What the application keeps for the sake of its picture. Assets are by path, and stay through scene loads.
struct Graphics {
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, std::unique_ptr<Model>> models;
    SceneLighting lighting;
};

}  // namespace ember
