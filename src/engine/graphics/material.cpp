/*
 * Gives access to a material's colours and textures by property name, and builds the ghost and sky
 * materials. The setters and the getter leave the name to two lookup functions, which throw on an
 * unknown name before anything is changed.
 */
#include "engine/graphics/material.h"

#include <stdexcept>

namespace ember {
namespace {

std::invalid_argument UnknownProperty(std::string_view property) {
    return std::invalid_argument("Materials have no such property: " + std::string(property));
}

// Returns a pointer to the member, not a reference, so that one lookup serves both the setter and
// the const getter. Names must match exactly, including case.
glm::vec4 Material::*ColorProperty(std::string_view property) {
    if (property == "_Color") return &Material::color;
    if (property == "_EmissionColor") return &Material::emissionColor;
    throw UnknownProperty(property);
}

TexturePtr Material::*TextureProperty(std::string_view property) {
    if (property == "_MainTex") return &Material::mainTexture;
    if (property == "_EmissionMap") return &Material::emissionMap;
    throw UnknownProperty(property);
}

}  // namespace

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    this->*ColorProperty(property) = value;
}

glm::vec4 Material::GetColor(std::string_view property) const {
    return this->*ColorProperty(property);
}

// A null texture clears the slot.
void Material::SetTexture(std::string_view property, TexturePtr texture) {
    this->*TextureProperty(property) = std::move(texture);
}

MaterialPtr MakeGhostMaterial(const glm::vec4& color) {
    return std::make_shared<Material>(
        Material{.name = "ghost", .color = color, .shading = Shading::ghost, .transparent = true});
}

MaterialPtr LoadSkyMaterial(const std::string& path) {
    return std::make_shared<Material>(
        Material{.name = "sky", .mainTexture = StreamTexture(path), .shading = Shading::unlit});
}

}  // namespace ember
