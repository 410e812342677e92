#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/material.h"

namespace ember {

/// The baked light of the fixed surfaces that use one slot.
struct Lightmap {
    TexturePtr color;      ///< sqrt(light / 4).
    TexturePtr direction;  ///< Where most of it comes from, * 0.5 + 0.5; gives smooth surfaces their sheen.
};

/// Linear light on surfaces that face +X, -X, +Y, -Y, +Z and -Z.
using AmbientCube = std::array<glm::vec3, 6>;

/// A grid of baked light, for things that move.
class LightProbes {
public:
    struct Grid {
        glm::vec3 origin{0};
        glm::vec3 spacing{1};
        glm::ivec3 count{1};
    };

    /// `image` is coded like a colour lightmap: x = ix * 6 + face, y = iy * count.z + iz.
    /// Throws std::invalid_argument unless its size fits the grid.
    LightProbes(const Grid& grid, const Texture& image);

    /// Blends the eight nearest probes; outside the grid, its edge holds.
    AmbientCube At(const glm::vec3& position) const;

private:
    Grid grid_;
    std::vector<AmbientCube> cubes_;
};

/// The light and weather of a scene. Whatever has no lightmap or probes gets plain daylight.
struct SceneLighting {
    std::vector<Lightmap> lightmaps;  ///< By slot.
    std::shared_ptr<const LightProbes> probes;
    MaterialPtr sky;                          ///< Without one, the background has the fog's colour.
    glm::vec4 fogColor{0.5f, 0.6f, 0.7f, 1};  ///< Linear.
    float fogStart = 18;                      ///< Metres from the eye at which the haze begins.
    float fogEnd = 220;                       ///< Metres at which nothing but fog would be left.

    AmbientCube LightAt(const glm::vec3& position) const;
    /// Those of the lightmaps and the sky.
    std::vector<const Texture*> Textures() const;
};

/// The lighting of the running scene, to read or change; a scene load resets it.
SceneLighting& CurrentLighting();

/// The baked set called `name` ("day" or "night"), from the asset folder's lighting/.
SceneLighting LoadLighting(const std::string& name);

}  // namespace ember
