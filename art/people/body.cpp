/*
 * Builds a person's trunk, limbs and clothes as meshes bound to joints. Trunk garments start from
 * one outline of (radius, height) points, which is cut to a height range, widened by the cloth's
 * thickness, then spun into an oval or laid as an open panel. Arms and legs are split at a hem
 * into skin and cloth. The front is towards -Z. The limbs are made for the +X side and mirrored at
 * the end.
 */
#include <algorithm>

#include "kit/shapes.h"
#include "people/figure.h"

namespace art {
namespace {

constexpr int kTrunkSides = 14;
constexpr int kLimbSides = 8;
/// A trunk's depth over its breadth.
constexpr float kTrunkDepth = 0.74f;
constexpr float kHemHeight = 0.87f;
constexpr float kCollarHeight = 1.36f;
constexpr float kStripeHeight = 0.06f;

/// The part of a (radius, height) profile between two heights.
Outline Slice(const Outline& profile, float from, float to) {
    // Heights must rise along the profile, as the division needs two different ones. The search
    // skips both end points, so `above[-1]` exists and a height beyond an end is extrapolated. For
    // a build of 1, a cut at 0.87 falls halfway between 0.82 and 0.92 and gives a radius of
    // 0.1665.
    const auto at = [&](float height) {
        const auto above = std::find_if(profile.begin() + 1, profile.end() - 1, [&](vec2 p) { return p.y >= height; });
        return glm::mix(above[-1], *above, (height - above[-1].y) / (above->y - above[-1].y));
    };
    Outline slice{at(from)};
    // Points within 0.001 of a cut are dropped, since the cut itself stands in for them.
    std::ranges::copy_if(profile, std::back_inserter(slice),
                         [&](vec2 p) { return p.y > from + 1e-3f && p.y < to - 1e-3f; });
    slice.push_back(at(to));
    return slice;
}

/// A garment over a profile: a little wider, and turned in at its lower edge.
Outline Clothed(Outline profile, float thickness) {
    // Points on the axis stay there, so a closed end remains closed.
    for (vec2& point : profile) point.x += point.x > 0 ? thickness : 0;
    // The new point repeats the edge's height, so a clothed profile must not be sliced again: cut
    // first, then clothe.
    profile.insert(profile.begin(), profile.front() - vec2(thickness * 2, 0));
    return profile;
}

Outline TrunkProfile(float build) {
    // A build of 1.25 gives a belly of 1.1875, which the breadth then multiplies again.
    const float belly = 1 + std::max(build - 1, -0.05f) * 0.75f;
    Outline profile{{0, 0.73f},      {0.13f, 0.75f},  {0.168f, 0.82f}, {0.165f * belly, 0.92f}, {0.162f * belly, 1.04f},
                    {0.172f, 1.19f}, {0.165f, 1.28f}, {0.12f, 1.335f}};
    for (vec2& point : profile) point.x *= build;
    // Added after the scaling, so the neck opening fits the unscaled neck whatever the build.
    profile.push_back({0.05f, kCollarHeight});
    return profile;
}

Mesh Oval(const Outline& profile) {
    // The half-side turn must come before the squash, or it would turn the oval's long axis too.
    return Lathe(profile, kTrunkSides, 70).Rotated({0, 180.f / kTrunkSides, 0}).Scaled({1, 1, kTrunkDepth});
}

/// A panel that follows a profile, between two angles from the front that may vary with height.
Mesh Panel(const Outline& profile, int columns, const std::function<vec2(float height)>& degrees) {
    const int rows = profile.size() - 1;
    return Surface(columns, rows, [&](float u, float v) {
        // Each row takes one profile point, and rounding absorbs the float error in `v * rows`.
        // `degrees` is read just at those heights, so a jump in it becomes a slope between two
        // rows.
        const vec2 point = profile[std::lround(v * rows)], span = degrees(point.y);
        const float angle = glm::radians(glm::mix(span.y, span.x, u));
        return vec3(std::sin(angle) * point.x, point.y, -std::cos(angle) * point.x * kTrunkDepth);
    });
}

Mesh Shirt(const Look& look, const Outline& trunk) {
    if (!look.stripes) return Oval(Clothed(Slice(trunk, kHemHeight, kCollarHeight), 0.006f)).Painted(look.shirt);
    Mesh shirt;
    bool striped = true;
    // Neighbouring bands cut the same outline at the same height, so their edges meet. The last
    // band is a sliver from about 1.35 to the collar.
    for (float height = kHemHeight; height < kCollarHeight; height += kStripeHeight, striped = !striped) {
        const Outline band = Slice(trunk, height, std::min(height + kStripeHeight, kCollarHeight));
        shirt += Oval(band).Painted(striped ? look.stripes : look.shirt);
    }
    return shirt.Smoothed(70);
}

Mesh Jacket(const Look& look, const Outline& trunk) {
    const Outline cut = Clothed(Slice(trunk, kHemHeight - 0.04f, kCollarHeight), 0.018f);
    // Half the gap in front, in degrees: 12 up to 1.05, 27 at 1.225 and about 41 at the collar.
    const auto opening = [](float height) { return 12 + 30 * glm::smoothstep(1.05f, 1.4f, height); };
    const Mesh coat = Panel(cut, kTrunkSides, [&](float y) { return vec2(opening(y), 360 - opening(y)); });
    const Mesh lapel = Panel(Clothed(Slice(trunk, 1.04f, kCollarHeight), 0.026f), 1,
                             [&](float y) { return opening(y) + vec2(-2, 4 + 18 * glm::smoothstep(1.f, 1.3f, y)); });
    return coat.Painted(look.jacket) + lapel.MirroredX().Painted(Hex(look.jacket) * 0.65f);
}

Mesh Apron(const Look& look, const Outline& trunk) {
    const auto over = [&](float from, float to, float thickness) { return Clothed(Slice(trunk, from, to), thickness); };
    Outline cut = over(0.92f, 1.22f, 0.016f);
    // Overwrites the turned-in point from `Clothed`. In both lines `cut[1]` is still the point at
    // 0.92, so the cloth flares by 0.012 and then 0.02 below it.
    cut.front() = {cut[1].x + 0.012f, 0.8f};
    cut.insert(cut.begin(), {cut[1].x + 0.02f, 0.58f});
    // Rows up to 0.92 reach 72 degrees to either side, the one at 1.04 reaches 48, and those from
    // 1.19 up reach 36, where the strap's outer edge lies.
    const Mesh cloth = Panel(cut, 8, [](float y) { return vec2(-1, 1) * (y > 1.1f ? 36.f : y > 1 ? 48.f : 72.f); });
    const Mesh strap = Panel(over(1.19f, kCollarHeight, 0.02f), 1, [](float) { return vec2(24, 36); });
    const Mesh pocket = Panel(over(1.06f, 1.15f, 0.022f), 4, [](float) { return vec2(-20, 20); });
    const Mesh trim = strap.MirroredX() + Oval(over(0.94f, 0.97f, 0.028f));
    return cloth.Painted(look.apron) + trim.Painted(Hex(look.apron) * 0.6f) + pocket.Painted(0xf6efe0);
}

Mesh Neck(const Look& look) {
    const Mesh neck = Cone(0.056f, 0.052f, 0.1f, kLimbSides).Moved({0, 1.33f, 0}).Painted(Hex(look.skin) * 0.85f);
    const Mesh collar = Torus(0.068f, look.neckerchief ? 0.026f : 0.016f, 10, 5).Moved({0, kCollarHeight - 0.005f, 0});
    if (!look.neckerchief) return neck + collar.Painted(Hex(look.shirt) * 0.85f);
    const Mesh tip =
        Cone(0.05f, 0, 0.12f, 5).Scaled({1, 1, 0.4f}).Posed(At({0, 1.35f, -0.08f * look.build}, {-143, 0, 0}));
    return neck + (collar + tip).Painted(look.neckerchief);
}

/// Each half follows its own thigh, so that it swings in a stride and lies on the lap in a chair.
Mesh Skirt(const Look& look) {
    // With an odd number of columns no vertex lies on the middle line in front, where it would
    // belong to neither thigh.
    const Mesh cloth = Panel({{0.1f, 0.52f}, {0.245f, 0.5f}, {0.225f, 0.64f}, {0.195f, 0.8f}, {0.158f, 0.89f}},
                             kTrunkSides + 1, [](float) { return vec2(-180, 180); });
    const Mesh skirt =
        Bound(cloth.Scaled({look.build, 1, look.build}).Painted(look.bottomColor), hips, thigh, 0.78f, 0.12f);
    // Must follow `Bound`, which names one thigh for the whole cloth.
    return skirt.Edited([](Vertex& vertex) { vertex.joints.y = Sided(thigh, vertex.position.x); });
}

Mesh Trunk(const Look& look) {
    const Outline trunk = TrunkProfile(look.build);
    Mesh mesh = Oval(Slice(trunk, 0.73f, kHemHeight)).Painted(look.bottomColor) + Shirt(look, trunk) + Neck(look);
    if (look.jacket) mesh += Jacket(look, trunk);
    if (look.apron) mesh += Apron(look, trunk);
    return Bound(mesh, chest, hips, kWaistHeight + 0.03f, 0.12f);
}

/// Bare up to `hem` and clothed above it.
Mesh Limb(Outline profile, float build, float hem, Color skin, Color cloth) {
    // Limbs thicken less than the trunk: a build of 1.25 widens them by about 1.12.
    for (vec2& point : profile) point.x *= std::sqrt(build);
    return Lathe(Slice(profile, profile.front().y, hem), kLimbSides, 70).Painted(skin) +
           Lathe(Clothed(Slice(profile, hem, profile.back().y), 0.009f), kLimbSides, 70).Painted(cloth);
}

Mesh Arm(const Look& look, float x) {
    const Outline profile{{0.03f, 0.78f},  {0.041f, 0.97f}, {0.043f, kElbowHeight}, {0.046f, 1.09f}, {0.052f, 1.23f},
                          {0.044f, 1.29f}, {0, 1.32f}};
    const Mesh arm = Limb(profile, look.build, look.longSleeves || look.jacket ? 0.82f : 1.11f, Hex(look.skin),
                          Hex(look.jacket ? look.jacket : look.shirt));
    const Mesh palm = Ellipsoid({0.032f, 0.058f, 0.046f}, 8).Moved({0, kHandHeight - 0.01f, 0});
    const Mesh thumb = Capsule(0.016f, 0.06f, 5).Posed(At({-0.008f, kHandHeight + 0.025f, -0.02f}, {-130, 0, 0}));
    // Slopes the shoulder by drawing the arm's top towards -X, by about 0.033 at 1.32. That is
    // inwards for the +X arm.
    const Mesh sloped =
        arm.Edited([](Vertex& v) { v.position -= vec3(0.035f, 0, 0) * glm::smoothstep(1.2f, 1.34f, v.position.y); });
    return Bound((sloped + (palm + thumb).Painted(look.skin)).Moved({x, 0, 0}), upperArm, forearm, kElbowHeight, 0.06f);
}

Mesh Leg(const Look& look, float x) {
    const Outline profile{{0.04f, 0.06f},  {0.057f, 0.39f}, {0.06f, kKneeHeight},
                          {0.064f, 0.53f}, {0.078f, 0.8f},  {0, 0.87f}};
    // A skirt's hem hangs at 0.5, so cloth on the leg from 0.6 up stays beneath it.
    const float hem = look.bottom == Bottom::trousers ? 0.11f : look.bottom == Bottom::shorts ? 0.53f : 0.6f;
    const Mesh leg = Limb(profile, look.build, hem, Hex(look.skin), Hex(look.bottomColor));
    const Mesh upper = Lathe(Arc({0, 0}, 1, 0, 90, 3), 10).Scaled({0.06f, 0.085f, 0.12f}).Moved({0, 0.022f, 0});
    const Mesh sole = Cylinder(1, 1, 10).Scaled({0.063f, 0.024f, 0.124f});
    const Mesh shoe = (upper.Painted(look.shoes) + sole.Painted(0xe8dcc4)).Moved({x, 0, -0.04f});
    return Bound(leg.Moved({x, 0, 0}), thigh, shin, kKneeHeight, 0.07f) + Bound(shoe, foot);
}

}  // namespace

Mesh Body(const Look& look, const Skeleton& skeleton) {
    const Mesh limbs = Arm(look, skeleton.positions[upperArm].x) + Leg(look, skeleton.positions[thigh].x);
    return Trunk(look) + BothSides(limbs) + (look.bottom == Bottom::skirt ? Skirt(look) : Mesh());
}

}  // namespace art
