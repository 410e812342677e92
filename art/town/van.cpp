/*
 * Models a parked van from solids and flat panels and places it on a site. The van lies along X
 * with its nose at -X, and its wheels touch y = 0. Trim is built for the +Z half and scaled by -1
 * in z for the other, so z = 0 has to stay the middle of the body. ParkVan joins the parts, adds
 * the lettering and sets a barrier round the body.
 */
#include "town/places.h"

namespace art::town {
namespace {

constexpr float kHalfWidth = 0.88f;
constexpr float kWaist = 1.12f;
constexpr float kAxle = 1.2f;
constexpr Paint kGlass = 0x3c5a70;

Mesh Body() {
    Outline lower = {{2, 0.36f}, {2.04f, kWaist}, {-1.92f, kWaist}, {-2.04f, 0.85f}, {-2, 0.36f}};
    // Each arc runs from 180 to 0 degrees, so its points go towards +X and continue the outline
    // along the bottom: -1.63 to -0.77 at the front wheel, then 0.77 to 1.63. With the axles in
    // the other order the outline would cross itself.
    for (const float x : {-kAxle, kAxle}) {
        const Outline arch = Arc({x, 0.36f}, 0.43f, 180, 0, 6);
        lower.insert(lower.end(), arch.begin(), arch.end());
    }
    const Outline upper = {{2.03f, kWaist - 0.08f}, {1.98f, 1.8f},   {1.75f, 2.02f},
                           {-1.2f, 2.02f},          {-1.55f, 1.88f}, {-1.9f, kWaist - 0.08f}};
    return Extrude(lower, 2 * kHalfWidth + 0.04f, 0.07f).Painted(kPetrol) +
           Extrude(upper, 2 * kHalfWidth, 0.09f).Painted(kWhite) +
           Block({-1.8f, 0.25f, -0.6f}, {1.8f, 0.9f, 0.6f}, kCharcoal);
}

Mesh Wheel() {
    const Mesh tyre = Lathe({{0.34f, -0.1f}, {0.35f, 0.06f}, {0.3f, 0.11f}, {0.21f, 0.1f}}, 14).Painted(kCharcoal);
    const Mesh hub = Lathe({{0.21f, 0.1f}, {0.13f, 0.09f}}, 14).Painted(kWhite) +
                     Lathe({{0.13f, 0.09f}, {0.09f, 0.14f}, {0, 0.15f}}, 14).Painted(kSteel);
    return (tyre + hub).Rotated({90, 0, 0}).Moved({kAxle, 0.35f, kHalfWidth - 0.1f});
}

/// The trim of the +Z half, which the other mirrors.
Mesh Trim() {
    const float side = kHalfWidth + 0.006f;
    const Mesh headlamp = Lathe({{0.14f, 0}, {0.14f, 0.07f}, {0.11f, 0.07f}}, 10).Painted(kSteel) +
                          Lathe({{0.11f, 0.07f}, {0, 0.11f}}, 10).Painted(0xfff4c8);
    return Wheel().MirroredX() + headlamp.Rotated({0, 0, 90}).Moved({-1.99f, 0.86f, 0.56f}) +
           Polygon({{-1.65f, 1.25f}, {-0.7f, 1.25f}, {-0.7f, 1.8f}, {-1.42f, 1.8f}})
               .Moved({0, 0, side})
               .Painted(kGlass) +
           Ledge({-0.9f, 0.98f, side}, {-0.72f, 1.02f, side + 0.05f}, kSteel) +
           Block({2, 0.75f, 0.6f}, {2.05f, 0.95f, 0.74f}, kRed) +
           Block({1.98f, 1.3f, 0.06f}, {2.015f, 1.7f, 0.66f}, kGlass) +
           Railing({-0.6f, 2, 0.66f}, {1.6f, 2, 0.66f}, 0.2f, 0.5f);
}

/// Both wing mirrors, which stand out past the van's sides at head height.
Mesh Mirrors() {
    const float side = kHalfWidth + 0.006f;
    const Mesh mirror = Block({-1.72f, 1.3f, side + 0.06f}, {-1.68f, 1.5f, side + 0.2f}, kSteel) +
                        Bar({-1.7f, 1.2f, side - 0.05f}, {-1.7f, 1.35f, side + 0.12f}, 0.012f, kSteel);
    return mirror + mirror.Scaled({1, 1, -1});
}

Mesh Front() {
    const Mesh windscreen = Polygon(RoundedRectangle({1.46f, 0.58f}, 0.1f, 2)).Painted(kGlass);
    // The tilt follows the nose of the upper body, which goes 0.35 back over a rise of 0.84:
    // atan(0.35 / 0.84) is 22.6 degrees. At y = 1.52 that slope is at x = -1.7, so the glass lies
    // 0.012 in front of it.
    return windscreen.Rotated({-22.6f, -90, 0}).Moved({-1.712f, 1.52f, 0}) +
           Block({-2.05f, 0.6f, -0.3f}, {-2, 0.63f, 0.3f}, kSteel).Repeated(4, {-0.003f, 0.07f, 0}) +
           Block({1.96f, 0.34f, -0.92f}, {2.14f, 0.48f, 0.92f}, kSteel, 0.04f).MirroredX();
}

}  // namespace

void ParkVan(const Site& site) {
    site.Draw(Body() + Trim() + Trim().Scaled({1, 1, -1}) + Front());
    site.Prop(Mirrors());
    const Mesh livery = Words("Fresh Daily", {0, 1.55f, kHalfWidth + 0.008f}, 0.27f, 2.2f, kEmber, Font::serifItalic);
    // The shift follows BothFaces so that it moves the words on both sides towards the rear, clear
    // of the cab windows, which end at x = -0.7.
    site.Draw(BothFaces(livery).Moved({0.65f, 0, 0}));
    site.Barrier({-2.1f, -0.92f}, {2.1f, 0.92f});
    site.Add("van", {{-1.5f, 0.8f, 0}});
}

}  // namespace art::town
