#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace ember {

enum class Shading {
    lit,    ///< By its lightmap, or else by the light probes.
    unlit,  ///< Shows its own colours.
    ghost,  ///< A pulsing, see-through shape in the material's colour.
};

/// How a surface looks. Colours are linear RGBA; a missing texture counts as white.
struct Material {
    std::string name;
    glm::vec4 color{1};
    TexturePtr mainTexture;
    glm::vec4 emissionColor{0, 0, 0, 1};  ///< Multiplied by the emission map.
    TexturePtr emissionMap;
    float roughness = 1;  ///< 1 is matt; towards 0 the highlight grows small and bright.
    Shading shading = Shading::lit;
    bool transparent = false;
    bool doubleSided = false;

    /// "_Color" or "_EmissionColor"; any other name throws std::invalid_argument.
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    /// "_MainTex" or "_EmissionMap"; any other name throws std::invalid_argument.
    void SetTexture(std::string_view property, TexturePtr texture);
};

using MaterialPtr = std::shared_ptr<Material>;

/// The look of a placement spot.
MaterialPtr MakeGhostMaterial(const glm::vec4& color = {0.03f, 0.85f, 0.22f, 1.0f});

/// A sky, from an equirectangular picture below the asset folder.
MaterialPtr LoadSkyMaterial(const std::string& path);

}  // namespace ember
