/*
 * Builds the packaged groceries as single painted meshes. Bags are a side profile pulled out to
 * the bag's width, while the sack, pot and bottles are turned from bands of colour. Words and
 * emblems are first laid out flat around x = 0, then either pushed forward to half a bag's depth
 * or bent around a round package by `Wrapped`. A print and the surface under it share a radius or
 * a depth, so change the two together, or the print sinks in or floats.
 */
#include "props/goods.h"
#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

using namespace paint;

/// A paper bag with a flat front and its top folded over.
Mesh PaperBag(vec3 size, std::uint32_t paper, std::uint32_t fold) {
    const float back = size.z / 2, top = size.y;
    // The bag seen from the side, centred on its depth. It is deepest from 6% to 72% of its height
    // and closes to 16 mm at 94%. The front is upright over that middle stretch alone, about 0.019
    // to 0.23 on the 0.32 high coal bag, so prints have to fit inside it.
    const Outline side = {{-back * 0.9f, 0},     {back * 0.9f, 0},       {back, top * 0.06f},  {back, top * 0.72f},
                          {0.008f, top * 0.94f}, {-0.008f, top * 0.94f}, {-back, top * 0.72f}, {-back, top * 0.06f}};
    // The profile lies in XY and is pulled out along Z, so a quarter turn about Y makes that
    // length the bag's width. The fold fills the top 9% and is thicker than the 16 mm closed end,
    // which it hides.
    return Extrude(side, size.x, 0.005f).Rotated({0, 90, 0}).Painted(paper) +
           Block({size.x * 1.03f, top * 0.09f, 0.022f}, 0.005f).Painted(fold).Moved({0, top * 0.91f, 0});
}

Mesh FlameEmblem(float height) {
    // Drawn one unit high with its foot at the origin, so that scaling by `height` gives the
    // finished size in metres.
    const Outline outline = {{0, 0},         {0.24f, 0.07f},  {0.36f, 0.3f},  {0.29f, 0.62f},
                             {0.19f, 0.5f},  {0.13f, 0.78f},  {-0.05f, 1},    {-0.09f, 0.72f},
                             {-0.3f, 0.48f}, {-0.35f, 0.26f}, {-0.23f, 0.06f}};
    const Mesh flame = Polygon(outline).Scaled(height);
    // The inner flame covers 6% to 58% of the height. It is moved after it is scaled, so its gap
    // stays a full `kPrintGap` and the two flat layers don't flicker.
    return (flame.Painted(kEmber) + flame.Scaled(0.52f).Painted(kSaffron).Moved({0, height * 0.06f, kPrintGap}))
        .Moved({0, 0, kPrintGap});
}

// The result already stands one `kPrintGap` forward, so whatever is printed on an oval needs two
// gaps.
Mesh Oval(vec2 radii, std::uint32_t srgb) {
    return Polygon(Circle(1, 12)).Scaled(vec3(radii, 1)).Painted(srgb).Moved({0, 0, kPrintGap});
}

Mesh EarOfWheat() {
    const Mesh grain = Ellipsoid({0.006f, 0.012f, 0.006f}, 4);
    // One tilted grain is mirrored into a pair, then repeated at heights 0.05, 0.066 and 0.082.
    // The single grain at 0.098 keeps the same 16 mm step and closes the tip.
    const Mesh pairs = grain.Rotated({0, 0, -28}).Moved({0.007f, 0.05f, 0}).MirroredX().Repeated(3, {0, 0.016f, 0});
    return (Cylinder(0.002f, 0.09f, 3) + pairs + grain.Moved({0, 0.098f, 0})).Painted(0xe8b23c);
}

}  // namespace

Mesh CoalBag() {
    const Mesh front = Label("COAL", {0.19f, 0.07f}, kCream, kCharcoal).Moved({0, 0.065f, 0}) +
                       FlameEmblem(0.115f).Moved({0, 0.112f, 0});
    // 0.07 is half of the bag's 0.14 depth, which puts the prints' own gaps just in front of the
    // paper.
    return PaperBag({0.24f, 0.32f, 0.14f}, 0x3d3938, kEmber) + front.Moved({0, 0, 0.07f});
}

Mesh WheatBag() {
    constexpr std::uint32_t kSack = 0xdcc394, kFlour = 0xfffaf0;
    constexpr float kRadius = 0.09f;
    // A colour runs from its point to the next, so the two blue entries make thin rings at 0.025
    // to 0.036 and 0.112 to 0.122. The profile then narrows to a neck, flares into the open mouth
    // and turns inward to heap the flour up to 0.216. The crease angle of 70 shades the cloth more
    // softly than the default would.
    const Mesh sack = Banded({{{0, 0}, kSack},
                              {{0.075f, 0}, kSack},
                              {{kRadius, 0.025f}, kBlue},
                              {{kRadius, 0.036f}, kSack},
                              {{kRadius, 0.112f}, kBlue},
                              {{kRadius, 0.122f}, kSack},
                              {{0.08f, 0.155f}, 0xc7a873},
                              {{0.094f, 0.162f}, 0xc7a873},
                              {{0.094f, 0.184f}, 0xc7a873},
                              {{0.078f, 0.19f}, kFlour},
                              {{0.07f, 0.182f}, kFlour},
                              {{0.035f, 0.208f}, kFlour},
                              {{0, 0.216f}}},
                             14, 70);
    // The stalks start at 0.18 and 0.19, below the flour's surface of about 0.21 at that distance
    // from the axis, so no gap shows at their feet.
    const Mesh ears = EarOfWheat().Posed(At({0.03f, 0.18f, -0.01f}, {0, 0, -22})) +
                      EarOfWheat().Posed(At({0.02f, 0.19f, -0.02f}, {0, 0, 6}));
    // 0.074 is midway between the two blue rings, on the part of the sack that really has the
    // radius `kRadius`.
    return sack + ears + Wrapped(Print("WHEAT", 0.04f, 0.14f, kDarkWood), kRadius).Moved({0, 0.074f, 0});
}

Mesh CoffeeBag() {
    // A thin S that ends at 0.023 from the middle, inside the bean's half length of 0.026.
    const Mesh crease =
        Polygon({{0, -0.023f}, {0.004f, -0.008f}, {0, 0.008f}, {0, 0.023f}, {-0.004f, 0.008f}, {0, -0.008f}});
    const Mesh bean = Oval({0.018f, 0.026f}, kCoffee) + crease.Painted(kKraft).Moved({0, 0, 2 * kPrintGap});
    const Mesh front = Label("COFFEE", {0.125f, 0.05f}, kCoffee, kCream).Moved({0, 0.045f, 0}) +
                       bean.Rotated({0, 0, -28}).Moved({0.025f, 0.11f, 0}).MirroredX();
    return PaperBag({0.145f, 0.21f, 0.09f}, kKraft, kRed) + front.Moved({0, 0, 0.045f});
}

Mesh YogurtPot() {
    constexpr float kRadius = 0.068f;
    // Past the rim at 0.126 the profile dips to 0.119 and then climbs in steps to 0.158, so the
    // yogurt stands in a swirl above a groove inside the rim.
    const Mesh pot = Banded({{{0, 0}, kChina},
                             {{0.056f, 0}, kChina},
                             {{kRadius, 0.03f}, kBlue},
                             {{kRadius, 0.092f}, kChina},
                             {{0.071f, 0.115f}, 0x8fc1ea},
                             {{0.077f, 0.116f}, 0x8fc1ea},
                             {{0.077f, 0.126f}, 0x8fc1ea},
                             {{0.068f, 0.126f}, 0xffffff},
                             {{0.064f, 0.119f}, 0xffffff},
                             {{0.04f, 0.133f}, 0xffffff},
                             {{0.032f, 0.131f}, 0xffffff},
                             {{0.014f, 0.146f}, 0xffffff},
                             {{0, 0.158f}}});
    // The word is centred in the blue band, which runs from 0.03 to 0.092. At its widest it covers
    // 0.12 / 0.068, or about 1.8 radians of the pot.
    return pot + Wrapped(Print("YOGURT", 0.03f, 0.12f, kChina), kRadius).Moved({0, 0.061f, 0});
}

Mesh VinegarBottle() {
    constexpr std::uint32_t kAmber = 0xdba63a, kGlass = 0xcfe0b4;
    constexpr float kRadius = 0.05f;
    // Amber ends at 0.165, where the pale glass colour takes over, so the bottle looks filled up
    // to its neck although the mesh is opaque.
    const Mesh bottle = Banded({{{0, 0}, kAmber},
                                {{0.044f, 0}, kAmber},
                                {{kRadius, 0.008f}, kAmber},
                                {{kRadius, 0.028f}, kLeaf},
                                {{kRadius, 0.037f}, kCream},
                                {{kRadius, 0.095f}, kLeaf},
                                {{kRadius, 0.104f}, kAmber},
                                {{0.047f, 0.128f}, kAmber},
                                {{0.022f, 0.165f}, kGlass},
                                {{0.016f, 0.185f}, kGlass},
                                {{0.016f, 0.22f}, kLeaf},
                                {{0.021f, 0.222f}, kLeaf},
                                {{0.021f, 0.234f}, kLeaf},
                                {{0.013f, 0.234f}, kKraft},
                                {{0.015f, 0.255f}, kKraft},
                                {{0, 0.255f}}},
                               14);
    return bottle + Wrapped(Print("VINEGAR", 0.028f, 0.1f, 0x2c5c22), kRadius).Moved({0, 0.066f, 0});
}

Mesh SauceBottle() {
    constexpr std::uint32_t kSauce = 0x6e2012;
    constexpr float kRadius = 0.052f;
    const Mesh bottle = Banded({{{0, 0}, kSauce},
                                {{0.045f, 0}, kSauce},
                                {{kRadius, 0.01f}, kSauce},
                                {{kRadius, 0.024f}, kSaffron},
                                {{kRadius, 0.031f}, kCharcoal},
                                {{kRadius, 0.128f}, kSaffron},
                                {{kRadius, 0.135f}, kSauce},
                                {{0.044f, 0.16f}, kSauce},
                                {{0.025f, 0.186f}, kRed},
                                {{0.029f, 0.187f}, kRed},
                                {{0.029f, 0.212f}, kRed},
                                {{0.012f, 0.216f}, kRed},
                                {{0.006f, 0.25f}, kRed},
                                {{0, 0.25f}}},
                               14);
    // The flame spans 0.079 to 0.123, which keeps it below the label's upper edge at 0.128. Both
    // prints are bent together, and their z offsets become distances out from the bottle, so the
    // flame's layers keep their order.
    const Mesh front =
        Print("BBQ", 0.032f, 0.082f, kCream).Moved({0, 0.056f, 0}) + FlameEmblem(0.044f).Moved({0, 0.079f, 0.001f});
    return bottle + Wrapped(front, kRadius);
}

}  // namespace art
