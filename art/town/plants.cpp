/*
 * Grows the town's plants out of two pieces: Foliage, a rough ball of leaves, and Blossoms, beads
 * scattered over one. The larger plants place many of these on pots, boughs or stems. All but the
 * cypress draw from the caller's random generator, so adding, removing or reordering a draw
 * changes what follows from the same generator.
 */
#include "town/plants.h"

namespace art::town {
namespace {

constexpr Paint kBlossoms[] = {kPink, 0xe8443c, kYellow, kWhite, 0xb478d8};

/// Blossoms on the upper front of a clump.
Mesh Blossoms(vec3 radii, int count, Paint paint, Random& random) {
    Mesh blossoms;
    for (int i = 0; i < count; ++i) {
        // The added vector pulls the directions up and towards +Z, the side seen when the plant
        // stands against a wall.
        const vec3 out = Direction(random.Jitter({1, 0.6f, 0.8f}) + vec3(0, 0.45f, 0.45f));
        // Turned before it is moved, so that the bead spins in place. At 0.92 of the radii its
        // centre lies just inside the clump's nominal surface and part of it shows.
        blossoms += Bead(0.05f, paint).Rotated(out * 90.f).Moved(out * radii * 0.92f);
    }
    return blossoms;
}

}  // namespace

Mesh Foliage(vec3 radii, int detail, Random& random, Paint top) {
    const int seed = random.Below(1000);
    const Mesh ball = Icosphere(1, detail).Rotated(random.Jitter(vec3(180))).Displaced(0.3f, 2.1f, seed);
    const float shade = random.Range(-0.15f, 0.15f);
    const Mesh painted = ball.Faceted().PaintedBy([&](const Vertex& vertex) {
        // Measured on the unit ball, before scaling, so clumps of any size shade alike. With no
        // shade offset, a point at height 1 facing up reaches 1.1, is clamped to 1 and takes the
        // full top colour; one at mid height facing sideways gets 0.6, squared to 0.36.
        const float up = glm::clamp(0.6f + shade + 0.3f * vertex.position.y + 0.2f * vertex.normal.y, 0.f, 1.f);
        return glm::mix(Hex(kDarkLeaf), Hex(top), up * up);
    });
    return painted.Scaled(radii);
}

Mesh Flowers(float length, Random& random) {
    const Paint blossom = random.Pick(kBlossoms);
    // A length of 1 gives 3 clumps, centred at -0.33, 0 and 0.33; each is 0.46 wide, so they
    // overlap. Very short rows still get one.
    const int clumps = std::max(1, static_cast<int>(length / 0.3f));
    Mesh flowers;
    for (int i = 0; i < clumps; ++i) {
        const vec3 radii(0.23f, random.Range(0.14f, 0.2f), 0.17f);
        Mesh clump = Foliage(radii, 0, random);
        clump += Blossoms(radii, 4, blossom, random);
        flowers += clump.Moved({((i + 0.5f) / clumps - 0.5f) * length, 0, 0});
    }
    return flowers;
}

Mesh FlowerBox(float width, Paint paint, Random& random) {
    return Block({-width / 2, 0, 0}, {width / 2, 0.18f, 0.24f}, paint) +
           Flowers(width, random).Moved({0, 0.25f, 0.13f});
}

Mesh PottedPlant(float size, Random& random) {
    Mesh plant = Lathe({{0.14f, 0}, {0.21f, 0.3f}, {0.24f, 0.31f}, {0.24f, 0.37f}, {0, 0.35f}}, 8).Painted(kClay);
    if (random.Chance(0.4f)) {
        plant += Bar({0, 0.3f, 0}, {0, 0.7f, 0}, 0.025f, kWalnut);
        plant += Foliage(vec3(0.27f), 1, random).Moved({0, 0.85f, 0});
    } else {
        const vec3 radii(0.31f, 0.27f, 0.31f);
        const Paint blossom = random.Pick(kBlossoms);
        plant += Foliage(radii, 1, random).Moved({0, 0.56f, 0});
        // The 1.08 nearly cancels the 0.92 in Blossoms, which puts the beads almost on the nominal
        // surface of this rounder clump.
        plant += Blossoms(radii * 1.08f, 9, blossom, random).Moved({0, 0.56f, 0});
    }
    return plant.Scaled(size);
}

Mesh Tree(Random& random, Paint top) {
    constexpr int kBoughs = 6;
    const vec3 fork(0.05f, 2.2f, 0);
    const Path trunk = {{0, 0, 0}, {0.02f, 0.35f, 0}, {-0.05f, 1.3f, 0.04f}, fork, {0, 3.8f, 0}};
    Mesh tree = Sweep(Circle(0.21f, 7), trunk, [](float t) { return 1 - 0.65f * std::sqrt(t); }).Painted(kWalnut);
    // The crown's underside is near 3.55, so it hides the trunk's end at 3.8.
    tree += Foliage({1.3f, 1.05f, 1.3f}, 1, random, top).Moved({0, 4.6f, 0});
    for (int i = 0; i < kBoughs; ++i) {
        // Boughs are 60 degrees apart, give or take 17, so the tree is uneven but has no bare
        // side.
        const float angle = kTau * i / kBoughs + random.Range(-0.3f, 0.3f);
        const vec3 end(1.15f * std::cos(angle), random.Range(3.3f, 4.1f), 1.15f * std::sin(angle));
        const float size = random.Range(0.75f, 1.05f);
        tree += Bar(fork, end, 0.055f, kWalnut);
        tree += Foliage(vec3(0.9f, 0.72f, 0.9f) * size, 1, random, top).Moved(end);
        for (int tuft = 0; tuft < 3; ++tuft) {
            // Adding the bough's horizontal direction sends most tufts away from the trunk, where
            // they break up the outline.
            const vec3 out = Direction(random.Jitter(vec3(1.2f)) + end * vec3(1, 0, 1));
            tree += Foliage({0.46f, 0.36f, 0.46f}, 0, random, top).Moved(end + out * size * 0.72f);
        }
    }
    return tree;
}

Mesh Cypress(float height) {
    // Drawn with height 1, so the colour can use y directly and the width grows with the height.
    const Mesh spire = Lathe({{0.03f, 0}, {0.12f, 0.2f}, {0.1f, 0.6f}, {0, 1}}, 5).Faceted();
    return spire.PaintedBy([](const Vertex& v) { return glm::mix(Hex(kPine), Hex(kLeaf), v.position.y * 0.6f); })
        .Scaled(height);
}

Mesh Climber(float height, float spread, Paint blossom, Random& random) {
    const int clumps = static_cast<int>(height * 4.5f);
    // The height factor is 1 at t = 1, so the stem ends exactly at `height`; the cube keeps the
    // lean for the upper part, with an eighth of it at half way.
    const auto stem = [&](float t) { return vec3(spread * t * t * t, height * t * (1.3f - 0.3f * t * t), 0.04f); };
    Mesh climber = Tube({stem(0), stem(0.3f), stem(0.6f), stem(0.8f)}, 0.03f, 4).Painted(kWalnut);
    for (int i = 0; i < clumps; ++i) {
        // Leaves start at 0.2 and leave the foot bare. They go on past 0.8, where the woody stem
        // stops, so its end is covered.
        const float along = 0.2f + 0.8f * i / clumps;
        const vec3 radii = vec3(0.34f, 0.3f, 0.2f) * random.Range(0.75f, 1.25f);
        const vec3 place = stem(along) + random.Jitter({0.3f, 0.15f, 0});
        climber += Foliage(radii, 0, random).Moved(place);
        climber += Blossoms(radii, 3, blossom, random).Moved(place);
    }
    return climber;
}

}  // namespace art::town
