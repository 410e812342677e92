/*
 * Lays the cobbled square behind the south facade line, one house deep, with a fountain at its
 * centre line and benches, plants and lights round it. BuildSquare works in town coordinates and
 * hands Fountain a site already moved to the fountain's centre, so that Fountain builds around its
 * own origin. Flat paving goes to the "ground" site, the rest to the town site. Pieces on the west
 * edge take a yaw of 90 and those on the east edge -90, which turns both to face inwards.
 */
#include "town/furniture.h"
#include "town/lamps.h"
#include "town/places.h"
#include "town/plants.h"

namespace art::town {
namespace {

constexpr float kMiddle = (kSquareWest + kSquareEast) / 2;

void Fountain(const Site& site) {
    constexpr float kRadius = 1.6f, kRim = 0.55f;
    constexpr Paint kWater = 0x58b8c8, kSpray = 0xd4f0f4;
    const Outline basin = {{kRadius, 0},     {kRadius, 0.1f}, {1.5f, 0.14f}, {1.5f, 0.42f},
                           {kRadius, 0.46f}, {kRadius, kRim}, {1.3f, kRim},  {1.3f, 0.35f}};
    site.Draw(Lathe(basin, 8).Faceted().Rotated({0, 22.5f, 0}).Painted(kStone), Finish::masonry);
    const Outline stem = {{0.36f, 0.35f}, {0.3f, 0.6f},   {0.15f, 0.72f}, {0.22f, 1},   {0.14f, 1.25f},
                          {0.55f, 1.4f},  {0.74f, 1.6f},  {0.66f, 1.6f},  {0.1f, 1.5f}, {0.09f, 1.95f},
                          {0.3f, 2.1f},   {0.08f, 2.12f}, {0.13f, 2.28f}, {0, 2.48f}};
    site.Draw(Lathe(stem, 12).Painted(kStone));
    // The outer ring, at 1.35, runs in under the rim, past the basin's inner wall at 1.3, so no
    // gap shows at the corners. The ring at 0.98 is where the jets land: it alone passes the 0.05
    // test below and turns pale, its neighbours being 0.14 and 0.18 away.
    const Mesh ripples = Lathe({{1.35f, 0.42f}, {1.12f, 0.42f}, {0.98f, 0.42f}, {0.8f, 0.42f}, {0, 0.42f}}, 16);
    site.Draw(ripples.PaintedBy([](const Vertex& vertex) {
        return Hex(std::abs(glm::length(vec2(vertex.position.x, vertex.position.z)) - 0.98f) < 0.05f ? 0x9cdce4
                                                                                                     : kWater);
    }));
    const Mesh jet = Tube({{0.7f, 1.6f, 0}, {0.82f, 1.5f, 0}, {0.92f, 1.1f, 0}, {0.98f, 0.42f, 0}}, 0.02f, 4) +
                     Bead(0.08f, kSpray).Moved({0.98f, 0.43f, 0});
    site.Draw(jet.Painted(kSpray).Around(6) + Lathe({{0.67f, 1.58f}, {0, 1.58f}}, 12).Painted(kWater));

    // Four crossed boxes make the octagon.
    const vec2 half = kRadius * vec2(std::cos(kPi / 8), std::sin(kPi / 8));
    // half is about (1.48, 0.61): the distance to a flat side and half that side's length. Each
    // box thus ends on two opposite sides of the basin, which is drawn turned by 22.5 degrees to
    // match.
    for (const float yaw : {0.f, 45.f, 90.f, 135.f})
        site.At(vec3(0), yaw).Solid({-half.x, 0, -half.y}, {half.x, kRim, half.y});
    site.Barrier(vec2(-0.25f), vec2(0.25f));
}

}  // namespace

void BuildSquare(const Site& town) {
    const Site ground = town.In("ground");
    const vec3 fountain(kMiddle, 0, 7.2f);
    ground.Draw(Floor({kSquareWest, kFacadeLine}, {kSquareEast, kFacadeLine + kHouseDepth}, 0, 0xd8b898),
                Finish::cobbles);
    // Raised 12 mm so that it does not flicker against the cobbles. Its inner edge, at 1.4, hides
    // under the basin, whose flat sides stand 1.48 out.
    ground.Draw(Lathe({{2.5f, 0.012f}, {1.4f, 0.012f}}, 24).Painted(kStone).Moved(fountain), Finish::masonry);
    Fountain(town.At(fountain));
    // The square faces away from the sun, yet it is the view from the stall: this keeps it cheerful.
    town.Light({kMiddle, 5, 5.5f}, {.color = Hex(0xffeed0), .day = 18, .night = 7, .radius = 1.5f});
    Festoon(town, {kSquareWest, 4, 5}, {kSquareEast, 4, 5});
    for (const float x : {2.f, 9.f}) town.Light({x, 3.6f, 1}, {.color = Hex(0xffd0a0), .night = 3.5f, .radius = 0.5f});
    PlantedTree(town.At({1.3f, 0, 9.2f}), 1, kLightLeaf);
    PlantedTree(town.At({10, 0, 6.6f}), 1, 0xd4d858);
    Bench(town.At({kSquareWest + 0.38f, 0, 8.6f}, 90));
    Bench(town.At({kSquareEast - 0.38f, 0, 8.6f}, -90));
    Random random(11);
    town.At({kSquareWest, 0, 10.6f}, 90).Prop(Climber(3.6f, 1.8f, kPink, random));
    town.At({kSquareEast, 0, 10.4f}, -90).Prop(Climber(3.4f, -1.6f, kYellow, random));
    WallLantern(town.At({kSquareWest, 2.7f, 7.4f}, 90));
    WallLantern(town.At({kSquareEast, 2.7f, 7.6f}, -90));
}

}  // namespace art::town
