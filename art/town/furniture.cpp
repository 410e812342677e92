/*
 * Assembles street and room furniture from simple solids, mostly by modelling one part and
 * mirroring, turning or repeating it. The functions that return a Mesh leave placing, drawing and
 * collision to their caller, while those that take a Site draw there at once. The second kind
 * builds on the first: StackOfGoods combines crates, a barrel and a sack, and MenuBoard stands two
 * chalkboards back to back.
 */
#include "town/furniture.h"

#include "town/plants.h"

namespace art::town {

Mesh Crate(vec3 size, Paint paint) {
    const vec3 half = size / 2.f;
    // At least one slat, and then stretched to fill the height exactly: 0.42 m gives 3 slats of
    // 0.14 m.
    const int slats = std::max(1, static_cast<int>(size.y / 0.13f));
    const float step = size.y / slats;
    const auto side = [&](float halfWidth, float out) {
        // Starting 25 mm up leaves a gap below the slat, where the dark filling shows through.
        const Mesh slat = Ledge({-halfWidth, 0.025f, out - 0.02f}, {halfWidth, step, out}, paint);
        // Keeps fronts and tops. The posts cover the slats' ends, and the filling lies against
        // their backs.
        const auto shows = [](vec3, vec3 normal) { return normal.y > 0.5f || normal.z > 0.5f; };
        return slat.Filtered(shows).Repeated(slats, {0, step, 0}).Around(2);
    };
    const Mesh post =
        Block({half.x - 0.045f, 0, half.z - 0.045f}, {half.x + 0.006f, size.y + 0.01f, half.z + 0.006f}, paint);
    // The crate stands on y = 0 but `half` is measured from its middle, so the filling's top is
    // half.y + half.y - 0.01, 1 cm under the rim.
    return side(half.x, half.z) + side(half.z, half.x).Rotated({0, 90, 0}) +
           post.Tinted(Color(0.75f)).MirroredX().Around(2) +
           Block({0.02f - half.x, 0, 0.02f - half.z}, half + vec3(-0.02f, half.y - 0.01f, -0.02f), paint)
               .Tinted(Color(0.3f));
}

Mesh Barrel() {
    // Up the outside, over the rim and down to a lid at 0.8 m, 4 cm below the rim. Anything put on
    // the barrel stands at that height.
    const Outline staves = {{0.25f, 0},     {0.32f, 0.28f}, {0.32f, 0.56f}, {0.25f, 0.84f},
                            {0.22f, 0.84f}, {0.22f, 0.8f},  {0, 0.8f}};
    // Modelled about the barrel's middle, so that flipping it in y gives the upper hoop. It flares
    // as the staves do and stands 7 to 8 mm off them.
    const Mesh hoop = Lathe({{0.292f, -0.28f}, {0.308f, -0.22f}}, 10).Painted(kIron);
    return Lathe(staves, 10).Painted(0xa87444) + (hoop + hoop.Scaled({1, -1, 1})).Moved({0, 0.42f, 0});
}

/// Full of something soft, and tied at the neck.
Mesh Sack(Paint paint) {
    const Outline profile = {{0.17f, 0}, {0.25f, 0.12f}, {0.22f, 0.42f}, {0.06f, 0.56f}, {0.11f, 0.66f}, {0, 0.62f}};
    return Lathe(profile, 8, 70).Displaced(0.025f, 5).Painted(paint) +
           Torus(0.062f, 0.012f, 12, 4).Painted(kOak).Moved({0, 0.555f, 0});
}

Mesh Chair(Paint paint) {
    constexpr float kSeat = 0.45f;
    const Mesh legs =
        Bar({0.2f, 0, 0.2f}, {0.17f, kSeat - 0.02f, 0.17f}, 0.022f, paint) +
        Tube({{0.2f, 0, -0.24f}, {0.18f, kSeat, -0.2f}, {0.19f, 0.9f, -0.27f}}, 0.022f, 4).Painted(paint) +
        Bar({0.19f, 0.2f, 0.19f}, {0.19f, 0.2f, -0.22f}, 0.014f, paint);
    // The two back rails follow the slope of the posts, which go back 0.07 m over 0.45 m of
    // height: 0.18 m up is 0.028 m back.
    return legs.MirroredX() + Block({-0.21f, kSeat - 0.04f, -0.21f}, {0.21f, kSeat, 0.21f}, kOak, 0.012f) +
           Block({-0.19f, 0.6f, -0.24f}, {0.19f, 0.68f, -0.22f}, paint).Repeated(2, {0, 0.18f, -0.028f});
}

Mesh Table(vec3 size, Paint top, Paint legs) {
    const vec3 corner(size.x / 2, size.y, size.z / 2), inset = corner - vec3(0.07f, 0.04f, 0.07f);
    return Block({-corner.x, inset.y, -corner.z}, corner, top, 0.012f) +
           Block({-inset.x, inset.y - 0.07f, -inset.z}, inset, legs) +
           Bar({inset.x, 0, inset.z}, inset - vec3(0.02f, 0, 0.02f), 0.035f, legs).MirroredX().Around(2);
}

Mesh Runner(vec2 size, Paint paint) {
    const auto inset = [&](float margin) { return RoundedRectangle(size - 2 * margin, 0.03f, 1); };
    const auto diamond = [](float radius, float lift, Paint color) {
        return Polygon(Circle(radius, 4)).Moved({0, 0, lift}).Painted(color);
    };
    // Three diamonds whatever the rug's size. They reach 0.66 + 0.3 = 0.96 m from the middle, so a
    // rug under 2.32 m long would have them over its cream border.
    const Mesh diamonds = (diamond(0.3f, 0.004f, kCream) + diamond(0.17f, 0.008f, kOchre))
                              .Moved({0, -0.66f, 0})
                              .Repeated(3, {0, 0.66f, 0});
    // Frames with holes rather than stacked sheets, so that these can share one plane without
    // flickering. The diamonds do overlap the middle, hence their lifts of 4 and 8 mm.
    const Mesh rug = (Polygon(inset(0), {inset(0.1f)}) + Polygon(inset(0.2f))).Painted(paint) +
                     Polygon(inset(0.1f), {inset(0.2f)}).Painted(kCream) + diamonds;
    return rug.Rotated({-90, 0, 0}).Moved({0, 0.008f, 0});
}

Mesh WallShelf(float width, float depth, Paint paint) {
    const float x = width / 2 - 0.15f;
    return Ledge({-width / 2, -0.04f, 0}, {width / 2, 0, depth}, paint) +
           Bar({x, -0.24f, 0}, {x, -0.03f, depth * 0.8f}, 0.015f, kIron).MirroredX();
}

Mesh Chalkboard(vec2 size, const std::vector<std::string_view>& lines) {
    const vec2 half = size / 2.f;
    Mesh board = Ledge({-half - 0.05f, 0}, {half + 0.05f, 0.03f}, kOak) + Panel(-half, half, 0.036f, 0x2c3835);
    // The extra 0.6 leaves 0.8 of a step from the edge to the first and last centres alike, and
    // keeps the divisor above 0 without lines. Three lines on 0.9 m are 0.25 m apart, at 0.25, 0
    // and -0.25.
    const float step = size.y / (lines.size() + 0.6f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const vec3 center(0, half.y - step * (i + 0.8f), 0.042f);
        board += Words(lines[i], center, step * (i ? 0.42f : 0.55f), size.x * 0.85f, i ? kWhite : kYellow, Font::sans);
    }
    return board;
}

void Bench(const Site& site) {
    const Mesh slat = Block({-0.85f, -0.018f, -0.06f}, {0.85f, 0.018f, 0.06f}, kOak);
    const Mesh frame = Tube({{0.72f, 0, 0.22f}, {0.72f, 0.62f, 0.2f}, {0.72f, 0.64f, -0.26f}}, 0.026f, 4) +
                       Tube({{0.72f, 0, -0.28f}, {0.72f, 0.42f, -0.22f}, {0.72f, 0.9f, -0.32f}}, 0.026f, 4) +
                       Bar({0.72f, 0.41f, 0.21f}, {0.72f, 0.41f, -0.22f}, 0.024f, kIron);
    // The back slats lean 12 degrees from upright, and the upper one sits 0.036 m further back for
    // 0.17 m of height, which is the same slope.
    site.Draw(frame.Painted(kIron).MirroredX() + slat.Moved({0, 0.45f, -0.13f}).Repeated(3, {0, 0, 0.145f}) +
              slat.Rotated({78, 0, 0}).Moved({0, 0.64f, -0.23f}).Repeated(2, {0, 0.17f, -0.036f}));
    site.Solid({-0.85f, 0, -0.32f}, {0.85f, 0.5f, 0.25f});
}

void PlantedTree(const Site& site, float size, Paint top) {
    // The flowers and then the tree draw from this one generator, so changing their order or
    // number changes the tree as well.
    Random random(site.Seed());
    const Mesh kerb = Lathe({{0.72f, 0}, {0.72f, 0.42f}, {0.56f, 0.42f}, {0.56f, 0.34f}}, 8).Faceted();
    // The soil is 1 cm wider than the kerb's inner radius of 0.56, so no gap shows between them.
    const Mesh bed =
        Lathe({{0.57f, 0.35f}, {0, 0.4f}}, 8).Painted(kSoil) + Flowers(0.6f, random).Moved({0, 0.45f, 0.35f}).Around(3);
    site.Prop(kerb.Painted(kStone).Scaled(size), Finish::masonry);
    site.Prop(bed.Scaled(size));
    site.Draw(Tree(random, top).Scaled(size));
    site.Barrier(vec2(-0.18f), vec2(0.18f));
}

void StackOfGoods(const Site& site) {
    // The crate's posts rise 1 cm above its 0.42 m, so the upper crate stands at 0.43.
    const Mesh crate = Crate({0.66f, 0.42f, 0.52f});
    site.Draw(crate.Moved({0.05f, 0, 0}) + crate.Rotated({0, 12, 0}).Moved({0.07f, 0.43f, 0}) +
              Barrel().Moved({-0.65f, 0, 0}) + Sack(0xcdb184).Moved({0.68f, 0, 0.02f}));
    site.Solid({-0.95f, 0, -0.4f}, {0.9f, 0.85f, 0.3f});
}

void MenuBoard(const Site& site, const std::vector<std::string_view>& lines) {
    constexpr vec2 kSlate(0.5f, 0.68f);
    constexpr float kFrame = 0.05f, kLegs = 0.14f, kLeanDegrees = 12;
    // kFrame has to match the border that Chalkboard adds around its slate, or the backing panel
    // and legs no longer fit the board.
    const vec2 half = kSlate / 2.f + kFrame;
    const Mesh legs = Bar({half.x - 0.025f, 0, 0.015f}, {half.x - 0.025f, kLegs, 0.015f}, 0.02f, kOak).MirroredX();
    const Mesh face = Chalkboard(kSlate, lines).Moved({0, kLegs + half.y, 0}) + legs +
                      Panel({-half.x, kLegs}, {half.x, kLegs + 2 * half.y}, 0, kOak).Flipped();
    // Each face leans back from its feet until the two meet at the top.
    const float height = kLegs + 2 * half.y, spread = height * std::sin(glm::radians(kLeanDegrees));
    // Leaning about the feet takes the top back by `spread`, 0.92 * sin 12° = 0.19 m, and the move
    // brings it forward again to z = 0, where the other face meets it.
    site.Prop(BothFaces(face.Rotated({-kLeanDegrees, 0, 0}).Moved({0, 0, spread})));
}

}  // namespace art::town
