/*
 * Renders a scene with light read from image files: the shot's environment picks the day or the
 * night set, and the decoded sky and lightmap go to Render through the shot.
 */
#include "tracer/baked.h"

#include <fstream>

namespace art {
namespace {

Image ReadPng(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    return Image::Decode(std::vector<unsigned char>(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace

std::filesystem::path LightingFile(const std::filesystem::path& assets, bool night, const std::string& part) {
    return assets / "lighting" / ((night ? "night_" : "day_") + part + ".png");
}

Image RenderBaked(const Scene& scene, Shot shot, const std::filesystem::path& assets) {
    const Image sky = ReadPng(LightingFile(assets, shot.environment.night, "sky"));
    Image lightmap = ReadPng(LightingFile(assets, shot.environment.night, "color_0"));
    for (vec4& texel : lightmap.pixels) {
        // Goes back to the values as stored in the file, then undoes EncodeLight: a stored 0.5
        // becomes 4 * 0.25 = 1.
        const vec3 stored(LinearToSrgb(texel.r), LinearToSrgb(texel.g), LinearToSrgb(texel.b));
        texel = vec4(4.f * stored * stored, 1);
    }
    // These point to locals, so the shot must not be used after this function returns.
    shot.sky = &sky;
    shot.lightmap = &lightmap;
    return Render(scene, shot);
}

}  // namespace art
