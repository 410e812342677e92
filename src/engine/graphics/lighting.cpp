/*
 * Loads a scene's baked lighting and answers what light falls on a point. LoadLighting reads the
 * JSON index and hands it to ReadSet, which gathers the lightmaps, probe grid, sky and fog of one
 * named set. LightProbes decodes its image once into ambient cubes, and At blends them for each
 * query. Loading only returns the set; it takes effect when the caller assigns it to
 * CurrentLighting.
 */
#include "engine/graphics/lighting.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/application.h"
#include "engine/graphics/asset_file.h"
#include "engine/graphics/graphics.h"
#include "engine/math.h"

namespace ember {
namespace {

constexpr int kFaces = std::tuple_size_v<AmbientCube>;
// Faces in AmbientCube's order, so the brightest, the third, is the light on surfaces that face
// up.
const AmbientCube kPlainDaylight{Vec3(0.62f, 0.65f, 0.72f), Vec3(0.85f, 0.8f, 0.74f), Vec3(1.15f, 1.1f, 1.02f),
                                 Vec3(0.42f, 0.38f, 0.35f), Vec3(0.92f, 0.87f, 0.8f), Vec3(0.58f, 0.61f, 0.68f)};

// Undoes the square root coding, which gives dark tones finer steps: byte 51 is 0.2, so 4 * 0.04 =
// 0.16, and byte 255 gives the maximum of 4.
Vec3 DecodeLight(const std::uint8_t* pixel) {
    const Vec3 root = Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    return 4.0f * root * root;
}

Vec3 ToVector(const nlohmann::json& numbers) {
    return {numbers.at(0).get<float>(), numbers.at(1).get<float>(), numbers.at(2).get<float>()};
}

// The slot count and probe grid are common to all sets. The name picks the image files and the fog
// entry, and a name without such an entry throws.
SceneLighting ReadSet(const nlohmann::json& index, const std::string& name) {
    const auto path = [&](const std::string& part) { return fmt::format("lighting/{}_{}.png", name, part); };
    SceneLighting lighting;
    for (int slot = 0; slot < index.at("slots").get<int>(); ++slot) {
        lighting.lightmaps.push_back(
            {StreamTexture(path("color_" + std::to_string(slot))), StreamTexture(path("dir_" + std::to_string(slot)))});
    }
    const nlohmann::json& probes = index.at("probes");
    const LightProbes::Grid grid{ToVector(probes.at("origin")), ToVector(probes.at("spacing")),
                                 ToVector(probes.at("count"))};
    lighting.probes = std::make_shared<LightProbes>(grid, *DecodeAsset(path("probes"), DecodeTexture));
    lighting.sky = LoadSkyMaterial(path("sky"));
    lighting.fogColor = {ToVector(index.at(name).at("fog")), 1};
    return lighting;
}

}  // namespace

LightProbes::LightProbes(const Grid& grid, const Texture& image) : grid_(grid) {
    // Widened to 64 bits so that the products below cannot overflow on huge counts from the file.
    const glm::i64vec3 count = grid.count;
    // Without the test of count.y, two negative counts could pass: -2 * -3 fits an image 6 pixels
    // high. Spacing must be positive because At divides by it.
    if (image.Width() != count.x * kFaces || image.Height() != count.y * count.z || count.y < 1 ||
        !glm::all(glm::greaterThan(grid.spacing, Vec3(0)))) {
        throw std::invalid_argument("the probe image does not fit the probe grid");
    }
    cubes_.resize(count.x * count.y * count.z);
    const std::uint8_t* pixel = image.Pixels().data();
    // Pixels run along x first, with six faces per probe, then z, then y. At computes its index in
    // the same order.
    for (AmbientCube& cube : cubes_) {
        for (Vec3& face : cube) {
            face = DecodeLight(pixel);
            pixel += Texture::kChannels;
        }
    }
}

AmbientCube LightProbes::At(const glm::vec3& position) const {
    const glm::ivec3 last = grid_.count - 1;
    const Vec3 place = glm::clamp((position - grid_.origin) / grid_.spacing, Vec3(0), Vec3(last));
    AmbientCube blend{};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the near or far side on each axis: 5 is
        // binary 101, so x and z are far and y is near.
        const glm::ivec3 side(corner & 1, corner >> 1 & 1, corner >> 2);
        // At the far edge the next cell is clamped back to the last one; its weight is zero there,
        // so nothing counts twice.
        const glm::ivec3 cell = glm::clamp(glm::ivec3(place) + side, glm::ivec3(0), last);
        // The near side weighs 1 - fraction and the far side the fraction: at x = 2.25, cell 2
        // gets 0.75 and cell 3 gets 0.25. The eight products add up to 1.
        const Vec3 weight = glm::mix(1.0f - glm::fract(place), glm::fract(place), Vec3(side));
        // In a grid of (4, 2, 3), cell (1, 1, 2) is cube (1 * 3 + 2) * 4 + 1 = 21 of 0 to 23.
        const AmbientCube& cube = cubes_[(cell.y * grid_.count.z + cell.z) * grid_.count.x + cell.x];
        for (int face = 0; face < kFaces; ++face) blend[face] += cube[face] * (weight.x * weight.y * weight.z);
    }
    return blend;
}

AmbientCube SceneLighting::LightAt(const glm::vec3& position) const {
    return probes ? probes->At(position) : kPlainDaylight;
}

// The pointers are borrowed and hold only as long as something still owns the textures. Missing
// ones go in as null and are erased together at the end.
std::vector<const Texture*> SceneLighting::Textures() const {
    std::vector<const Texture*> textures{sky ? sky->mainTexture.get() : nullptr};
    for (const Lightmap& lightmap : lightmaps) {
        textures.insert(textures.end(), {lightmap.color.get(), lightmap.direction.get()});
    }
    std::erase(textures, nullptr);
    return textures;
}

SceneLighting& CurrentLighting() {
    return App().GetGraphics().lighting;
}

SceneLighting LoadLighting(const std::string& name) {
    return DecodeAsset("lighting/lighting.json", [&](std::span<const std::uint8_t> bytes) {
        return ReadSet(nlohmann::json::parse(bytes.begin(), bytes.end()), name);
    });
}

}  // namespace ember
