// Bakes the town's light by day and by night: lightmaps, and probes for moving things.

#include <nlohmann/json.hpp>
#include <thread>

#include "baker/probes.h"
#include "kit/glb.h"
#include "tracer/baked.h"

namespace art {
namespace {

constexpr Quality kFull{.buriedRays = 8,
                        .shadowRays = 24,
                        .bounces = 5,
                        .bounceRays = 6,
                        .finalRays = 144,
                        .denoisePasses = 2,
                        .probeRays = 96};
// So few rays leave much more noise, which is why the draft takes three denoising passes where the
// full bake takes two.
constexpr Quality kDraft{.buriedRays = 3,
                         .shadowRays = 2,
                         .bounces = 3,
                         .bounceRays = 1,
                         .finalRays = 6,
                         .denoisePasses = 3,
                         .probeRays = 8};

/// Where things can move: within the colliders that close the world.
Bounds PlayArea(const Model& town) {
    Bounds area;
    town.Walk([&](const Node& node, const mat4& matrix) {
        if (const auto& box = node.extras.box) {
            for (const float side : {-0.5f, 0.5f}) area.Include(matrix * vec4(box->center + box->size * side, 1));
        }
        return true;
    });
    return area;
}

void WriteLightmaps(const Baker& baker, int time, const std::filesystem::path& assets) {
    Image color(kLightmapSize, kLightmapSize, {0, 0, 0, 1});
    // Half grey stands for no direction, since the directions below are packed from -1..1 into
    // 0..1. Pixels that no texel covers keep this neutral value, and black in the colour map.
    Image direction(kLightmapSize, kLightmapSize, {0.5f, 0.5f, 0.5f, 1});
    // The baker's light and the atlas's texels run in parallel: the same index means the same
    // point in both.
    for (std::size_t i = 0; i < baker.Light().size(); ++i) {
        const Glow& glow = baker.Light()[i];
        const glm::ivec2 pixel = baker.GetAtlas().texels[i].pixel;
        color.At(pixel.x, pixel.y) = EncodeLight(glow.color[time]);
        // Dividing by luminance leaves how strongly the light leans one way, whatever its
        // brightness. A ratio of 1 is stored as 1, 0 as 0.5 and -1 as 0. The small term keeps an
        // unlit texel from dividing by zero.
        direction.At(pixel.x, pixel.y) = vec4(glow.flow[time] / (Luminance(glow.color[time]) + 1e-4f) / 2.f + 0.5f, 1);
    }
    // Writes one picture while this thread writes the other. The thread is declared after the
    // images, so it is joined before they are destroyed.
    const std::jthread beside([&] { color.WritePng(LightingFile(assets, time == kNight, "color_0"), Encoding::raw); });
    direction.WritePng(LightingFile(assets, time == kNight, "dir_0"), Encoding::raw);
}

void WriteDescription(const ProbeGrid& probes, const std::filesystem::path& file) {
    const auto list = [](auto v) { return nlohmann::json{v.x, v.y, v.z}; };
    const nlohmann::json description{
        {"slots", 1},
        {"probes", {{"origin", list(probes.origin)}, {"spacing", list(probes.spacing)}, {"count", list(probes.count)}}},
        {"day", {{"fog", list(Afternoon().haze)}}},
        {"night", {{"fog", list(Night().haze)}}}};
    const std::string text = description.dump(2);
    WriteFile(file, std::vector<unsigned char>(text.begin(), text.end()));
}

void Bake(const std::filesystem::path& assets, const Quality& quality) {
    const Model town = ReadGlb(assets / "models/town.glb");
    // Hidden and moving nodes must not leave their shadows in the fixed lightmaps.
    const Scene scene(town, [](const Node& node) { return !node.extras.hidden && !node.extras.moves; });
    const Baker baker(scene, quality);
    const ProbeGrid probes = BakeProbes(baker, PlayArea(town), quality.probeRays);
    WriteDescription(probes, assets / "lighting/lighting.json");
    // Declared after the baker, which the threads read by reference, so that they are all joined
    // before it goes.
    std::vector<std::jthread> writers;
    for (const int time : {kDay, kNight}) {
        probes.images[time].WritePng(LightingFile(assets, time == kNight, "probes"), Encoding::raw);
        // The time is captured by value, because the loop variable changes while the thread runs.
        writers.emplace_back([&, time] { WriteLightmaps(baker, time, assets); });
    }
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    art::Bake(argv[1], argc > 2 && std::string_view(argv[2]) == "draft" ? art::kDraft : art::kFull);
}
