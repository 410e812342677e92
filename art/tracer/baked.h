#pragma once

#include <filesystem>

#include "tracer/picture.h"

namespace art {

/// Light as lightmaps and probes store it: up to four times white, with the finest steps in the dark.
inline vec4 EncodeLight(Color light) {
    return {glm::sqrt(light / 4.f), 1};
}

/// The file that holds one part ("sky", "probes", "color_0") of the day's or the night's lighting.
std::filesystem::path LightingFile(const std::filesystem::path& assets, bool night, const std::string& part);

/// Renders with the sky and the lightmap that were baked into an assets folder.
Image RenderBaked(const Scene& scene, Shot shot, const std::filesystem::path& assets);

}  // namespace art
