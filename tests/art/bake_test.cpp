/*
 * Bakes a closed black room on sunlit ground at low quality and compares the light at four points
 * along the ground's Z axis, to catch light that leaks under a wall and darkness that spreads out
 * from it.
 */
#include <gtest/gtest.h>

#include "baker/baker.h"
#include "kit/shapes.h"

namespace art {
namespace {

constexpr Quality kQuick{.buriedRays = 6, .shadowRays = 4, .bounces = 1, .finalRays = 16, .denoisePasses = 2};

/// A shut, black room, 2 m wide inside and with walls 0.3 m thick, that stands on one sheet of sunlit ground.
Model RoomInTheSun() {
    Model model;
    // The walls start 0.1 m below the ground, so no gap is left at their foot. Their faces lie at
    // 1 inside and 1.3 outside.
    const Mesh walls = BoxBetween({-1.3f, -0.1f, 1}, {1.3f, 2, 1.3f}).Around(4);
    const Mesh roof = BoxBetween({-1.3f, 2, -1.3f}, {1.3f, 2.3f, 1.3f});
    Node& node = model.Add("room", (Quad({8, 8}).Rotated({-90, 0, 0}) + walls + roof).Painted(Color(0)), {});
    node.extras.lightmap = 0;
    node.lightmapDensity = 7;
    UnwrapLightmaps(model);
    return model;
}

TEST(Bake, LightStopsAtWallsWithoutLeakingInOrLeavingADarkLine) {
    const Scene scene(RoomInTheSun());
    const Baker baker(scene, kQuick);
    const auto lightOnGround = [&](float z) {
        // A ray straight down from a height of 1 m finds the ground, and the spot it hits gives
        // the lightmap texel.
        const int texel = baker.GetAtlas().At(scene.Cast({{0, 1, z}, {0, -1, 0}}).value().spot);
        return Luminance(baker.Light().at(texel).color[kDay]);
    };
    // Flat ground receives the sun scaled by the cosine of its angle, which is the Y of the
    // direction towards it.
    const float sun = Luminance(Afternoon().sun) * Afternoon().toSun.y;

    EXPECT_GT(lightOnGround(3.5f), sun + 0.4f) << "sun and sky";
    EXPECT_LT(lightOnGround(-2), sun) << "the room's shadow";
    // These last two points lie 1 mm beyond the wall's outer and inner face, where a texel shared
    // across the wall would show.
    EXPECT_GT(lightOnGround(1.301f), sun) << "the foot of the sunny wall";
    EXPECT_LT(lightOnGround(0.999f), 0.2f) << "just inside that wall";
}

}  // namespace
}  // namespace art
