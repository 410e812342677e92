#include <iostream>
#include <map>

#include "kit/glb.h"
#include "town/places.h"
#include "unwrap/unwrap.h"

namespace art::town {
namespace {

/// Lightmap texels a metre, by how near the player gets to each area.
const std::map<std::string, float> kLightmapDensities = {
    {"town_kitchen", 22}, {"town_butcher", 16}, {"town_grocery", 16},    {"town_veggie", 16},
    {"town_home", 14},    {"town_ground", 13},  {"town_middle", 11},     {"town_west", 10},
    {"town_east", 10},    {"town_lamps", 4},    {"town_backdrop", 0.7f}, {"town_roofs", 2},
};

Model Town() {
    Model model;
    const Site town(model);
    for (const auto build : {BuildStreet, BuildStreetEnds, BuildSquare, BuildStall, BuildTerrace, BuildBackdrop,
                             HangPosters, MarkRoutes, MarkCameras}) {
        build(town);
    }
    for (Node& node : model.children) {
        for (const auto& [area, density] : kLightmapDensities) {
            if (!node.name.starts_with(area)) continue;
            node.extras.lightmap = 0;
            node.lightmapDensity = density;
        }
    }
    UnwrapLightmaps(model);
    return model;
}

/// The pointer that shows the player where to go or what to tap.
Model Arrow() {
    const Mesh head = Lathe({{0, 0}, {0.13f, 0}, {0, 0.2f}}, 8).Faceted();
    const Mesh shape = (head + Cylinder(0.055f, 0.2f, 8).Faceted().Moved({0, -0.2f, 0})).Rotated({-90, 0, 0});
    // Unlit, so that it shows by night too; the shading is painted on.
    const Mesh shaded = shape.PaintedBy([](const Vertex& vertex) {
        return glm::mix(Hex(0xf05a14), Hex(0xffc040),
                        0.5f + 0.5f * glm::dot(vertex.normal, Direction({1, 0.5f, 0.6f})));
    });
    Model model;
    model.Add("arrow").Add("arrow_body", shaded, {.name = "arrow", .unlit = true});
    model.clips.push_back(Clip{.name = "arrow_bob"}.Animate("arrow_body", 1, 16, [](float phase) {
        return At({0, 0, 0.06f * std::sin(phase * kTau)});
    }));
    return model;
}

}  // namespace
}  // namespace art::town

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: art_town <assets folder>\n";
        return 2;
    }
    const std::filesystem::path models = std::filesystem::path(argv[1]) / "models";
    art::WriteGlb(art::town::Town(), models / "town.glb");
    art::WriteGlb(art::town::Arrow(), models / "arrow.glb");
}
