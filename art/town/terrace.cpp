#include "town/doors.h"
#include "town/furniture.h"
#include "town/lamps.h"
#include "town/places.h"
#include "town/plants.h"

namespace art::town {
namespace {

constexpr float kFenceLine = -2.5f, kStallLine = -8.3f;
constexpr float kMiddle = (kSquareWest + kSquareEast) / 2, kHalfWidth = (kSquareEast - kSquareWest) / 2;
constexpr float kFenceHeight = 0.95f;
/// Of the fence's collider, and of the gate posts, so that the open gate lies flat along both.
constexpr float kFenceHalfDepth = 0.1f;
constexpr float kPostWidth = 0.3f;
constexpr vec3 kTableSize(1.25f, 0.75f, 0.8f);
/// On the ground plan, of the two tables either side of the terrace's middle.
constexpr vec2 kNearTable(2.6f, -3.3f);
constexpr Opening kGateway{0, 0, 1.4f, kFenceHeight};
/// Metres: of the planters inside the fence beside the gate, and between each and where the open leaf's free edge
/// swings, out past the line of the leaf.
constexpr float kPlanterLength = 1.4f;
constexpr float kPlanterClearance = 0.06f;

/// Runs along +X.
Mesh Pickets(float length, Paint paint) {
    const Mesh picket =
        Extrude({{-0.045f, 0.06f}, {0.045f, 0.06f}, {0.045f, 0.84f}, {0, 0.92f}, {-0.045f, 0.84f}}, 0.025f);
    const int count = static_cast<int>(length / 0.18f);
    const float step = length / count;
    return picket.Moved({step / 2, 0, 0.025f}).Repeated(count, {step, 0, 0}).Painted(paint) +
           Block({0, 0.22f, -0.025f}, {length, 0.29f, 0.013f}, paint).Repeated(2, {0, 0.42f, 0});
}

void Fence(const Site& site, float length) {
    site.Draw(Pickets(length, kWhite));
    site.Solid({0, 0, -kFenceHalfDepth}, {length, kFenceHeight, kFenceHalfDepth});
}

/// A mast that carries a string of bulbs to the stall.
void Mast(const Site& site, float x, float anchor) {
    constexpr float kHeight = 3.1f;
    site.Draw(Bar({x, 0, 0}, {x, kHeight, 0}, 0.032f, kIron, 6) +
              Icosphere(0.06f, 0).Painted(kBrass).Moved({x, kHeight + 0.03f, 0}));
    Festoon(site, {x, kHeight - 0.05f, 0}, {anchor, 3.4f, kStallLine - kFenceLine});
}

void Gate(const Site& site) {
    const Mesh post =
        Block({kGateway.Right(), 0, -kFenceHalfDepth}, {kGateway.Right() + kPostWidth, 1.1f, kFenceHalfDepth}, kStone);
    for (const float side : {0.f, 180.f}) site.At(vec3(0), side).Prop(post, Finish::masonry);
    for (const float side : {-1.f, 1.f}) Lantern(site.At({side * (kGateway.Right() + 0.15f), 1.14f, 0}), 0.6f, 0.45f);
    HangDoor(site, "stall_gate", kGateway, 0, -kFenceHalfDepth, Pickets(kGateway.width - kLatchGap, kEmber));
    MarkDoorstep(site, "gate", kGateway);
    // Where the open leaf lies along the fence, past the post's face, and as far into the doorway as its edge by the
    // hinge swings out over the last of its swing: so that nobody who rounds the post brushes it.
    constexpr float kLeafDepth = 0.06f, kKnuckle = 0.04f;
    site.Solid({kGateway.Left() - kGateway.width, 0, -kFenceHalfDepth - kLeafDepth},
               {kGateway.Left() + kKnuckle, kFenceHeight, -kFenceHalfDepth});
    // A customer in either volume holds the gate open. On the street, it reaches out as far as a guest walks while
    // the gate opens. On the terrace, it takes in all that the leaf sweeps and, on the ways to the tables, as far
    // again as a guest walks while the gate comes near open; but no seat, or a guest sitting there would hold the
    // gate open all through the meal.
    site.Trigger("gate_trigger_0", {-3, 0, 0}, {3, 2, 2.5f});
    site.Trigger("gate_trigger_1", {-3.6f, 0, -2.2f}, {2.2f, 2, 0});
}

/// A trough of flowers that stands on the ground, with its back at z = 0.
Mesh Planter(float length, Random& random) {
    constexpr float kHeight = 0.42f, kDepth = 0.4f;
    // Metres at each end that the flowers leave bare, so that they spill no further than the trough.
    constexpr float kBareEnd = 0.2f;
    return Block({-length / 2, 0, 0}, {length / 2, kHeight, kDepth}, kPetrol) +
           Flowers(length - 2 * kBareEnd, random).Moved({0, kHeight + 0.05f, kDepth / 2});
}

/// The customer sits on the street side, facing the kitchen, and comes to the chair and leaves it on the side
/// `open` (1 or -1, along X), round the chair's back and clear of the table.
void DiningTable(const Site& site, int number, float open) {
    constexpr float kSeat = kTableSize.z / 2 + 0.33f;
    /// Metres from the seat: as far as a body's width clears the chair and the table's edge, and a little more.
    constexpr vec2 kAside(0.65f, 0.12f);
    const std::string name = "table_" + std::to_string(number);
    const vec3 half = kTableSize / 2.f;
    const Mesh runner = Floor({-half.x, -0.2f}, {half.x, 0.2f}, kTableSize.y + 0.002f, kWhite);
    site.Prop(Table(kTableSize, kOak, kPetrol) + runner);
    site.At({0, 0, kSeat}, 180).Prop(Chair(kPetrol));
    site.At({-half.x + 0.02f, 0, 0}, 90).Prop(Chair(kPetrol));
    site.Add(name + "_seat", {{0, 0, kSeat}});
    site.Add(name + "_aside", {{open * kAside.x, 0, kSeat + kAside.y}});
    site.Add(name + "_tray", {{-0.08f, kTableSize.y + 0.003f, 0.03f}});
}

/// A star of coloured tiles, let into the floor.
Mesh Medallion() {
    constexpr float kRadius = 1.05f;
    Outline star = Circle(kRadius, 16);
    for (std::size_t i = 0; i < star.size(); i += 2) star[i] *= 0.55f;
    const Outline rim = Circle(kRadius + 0.12f, 24), hub = Circle(0.3f, 12);
    return (Polygon(Circle(kRadius + 0.28f, 24), {rim}).Painted(kPetrol) + Polygon(rim, {star}).Painted(kCream) +
            Polygon(star, {hub}).Painted(kTeal) + Polygon(hub).Painted(kEmber))
        .Rotated({-90, 0, 0});
}

void Parasol(const Site& site) {
    constexpr int kGores = 10;
    const Mesh gore = Surface(1, 3, [](float u, float v) {
        const float angle = u * kTau / kGores, radius = std::min(1.f, 1.5f * (1 - v)) * 1.45f + 0.01f;
        const float y = v < 0.1f ? 2.16f : 2.85f - 0.26f * radius * radius;
        return vec3(radius * std::sin(angle), y, radius * std::cos(angle));
    });
    const Mesh pair = gore.Painted(kEmber) + gore.Rotated({0, 360.f / kGores, 0}).Painted(kWhite);
    site.Draw(TwoSided(pair.Around(kGores / 2)) + Bar(vec3(0), {0, 3, 0}, 0.028f, kOak, 6) +
              Cone(0.24f, 0.16f, 0.1f, 8).Painted(kIron));
    site.Light({0, 2.1f, 0}, {.color = Hex(0xffc488), .night = 1.6f});
    site.Barrier(vec2(-0.05f), vec2(0.05f));
}

}  // namespace

void BuildTerrace(const Site& town) {
    const Site site = town.At({kMiddle, 0, kFenceLine});
    const float depth = kFenceLine - kStallLine, jut = kFenceLine + kFacadeLine;
    site.In("ground").Draw(Floor({-kHalfWidth, -depth}, {kHalfWidth, 0}, 0.002f, 0xd09470), Finish::tiles);

    site.In("ground").Draw(Medallion().Moved({0, 0.008f, -3}), Finish::tiles);

    // The runs end in the middles of the gate's posts: ended on a post's face, a rail's end would lie flush on it
    // and show through it in patches.
    const float post = kGateway.Right() + kPostWidth / 2, run = kHalfWidth - post;
    Fence(site.At({-kHalfWidth, 0, 0}), run);
    Fence(site.At({post, 0, 0}), run);
    Fence(site.At({-kHalfWidth, 0, -jut}, -90), jut);
    Fence(site.At({kHalfWidth, 0, 0}, 90), jut);
    Gate(site);

    // The nearer two stand back from the gate, whose volumes hold it open while a guest comes near, and their guests
    // sit down on the side away from it, where nobody waits for the gate.
    DiningTable(site.At({kNearTable.x, 0, kNearTable.y}), 0, 1);
    DiningTable(site.At({-kNearTable.x, 0, kNearTable.y}), 1, -1);
    DiningTable(site.At({4.9f, 0, -3.1f}), 2, -1);
    DiningTable(site.At({-4.9f, 0, -3.1f}), 3, 1);

    Random random(site.Seed());
    for (const float side : {-1.f, 1.f}) {
        Mast(site, side * kHalfWidth, side * 3.6f);

        Parasol(site.At({side * 5.f, 0, -1.3f}));
        for (const float x : {2.3f, 5.1f}) site.Prop(FlowerBox(1.5f, kPetrol, random).Moved({side * x, 0.55f, 0.05f}));
        // Beside the gate, just beyond the free edge of its open leaf, a planter keeps those who walk along the
        // fence out of the way of the leaf's last swing.
        const float planter = kGateway.Right() + kGateway.width + kPlanterClearance + kPlanterLength / 2;
        site.At({side * planter, 0, -kFenceHalfDepth}, 180).Prop(Planter(kPlanterLength, random));
    }
    // What the bulbs give together, over the tables.
    for (const float side : {-1.f, 1.f})
        site.Light({side * kNearTable.x, 3, kNearTable.y}, {.color = Hex(0xffd0a0), .night = 7, .radius = 0.5f});
}

}  // namespace art::town
