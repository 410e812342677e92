#pragma once

#include "engine/graphics/mesh_renderer.h"

namespace ember {

/// Burning coals, and seasoned mince and chicken. Each material's emission map decides how bright it is.
inline const Color kRedGlow{1, 0, 0, 1};

inline Color GlowOf(const SceneObject& object) {
    return object.Get<MeshRenderer>().SharedMaterial()->emissionColor;
}

/// Sets the emission colour of every mesh on and below `object`, and of no other.
inline void SetGlow(SceneObject& object, const Color& color) {
    object.ForEachInSubtree([&color](SceneObject& part) {
        if (auto* renderer = part.TryGet<MeshRenderer>()) renderer->OwnMaterial().emissionColor = color;
    });
}

}  // namespace ember
