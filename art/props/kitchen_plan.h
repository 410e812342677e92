#pragma once

#include "kit/maths.h"

// Where things are in the stall's kitchen; the fixed furniture and the loose props are both placed from this.
namespace art::plan {

constexpr float kLeftWall = 2, kRightWall = 9, kBackWall = -13, kFrontWall = -8.5f;
constexpr float kWorktopHeight = 0.9f, kWorktopDepth = 0.7f;

/// A place on a worktop, at the wall. As the cook sees it, +X is to the right and +Z comes out of the wall.
struct Station {
    float x, z;
    float yaw;

    Pose Place(vec3 offset = vec3(0), vec3 eulerDegrees = vec3(0)) const {
        const quat turn = Euler({0, yaw, 0});
        return {vec3(x, kWorktopHeight, z) + turn * offset, turn * Euler(eulerDegrees)};
    }
};

constexpr Station kGroceries{kLeftWall, -10.5f, 90};
constexpr Station kBakery{kLeftWall, -11.55f, 90};
constexpr Station kButchery{3.6f, kBackWall, 0};
constexpr Station kMincing{4.72f, kBackWall, 0};
constexpr Station kMarinating{6.05f, kBackWall, 0};
constexpr Station kGrill{7.6f, kBackWall, 0};
constexpr Station kSalad{kRightWall, -11.6f, -90};
constexpr Station kJuicing{kRightWall, -10.55f, -90};
constexpr Station kBrewing{kRightWall, -9.75f, -90};
constexpr Station kPlateRack{4.3f, kFrontWall, 180};
constexpr Station kServing{5.4f, kFrontWall, 180};

// Heights above the worktop. The shelves are just below the eye, so that they hide nothing on or under them.
constexpr float kShelfHeight = 0.56f;
constexpr float kKnifeRailHeight = 0.36f;
constexpr float kSpiceShelfHeight = 0.4f;
constexpr float kSkewerRailHeight = 0.8f;
constexpr float kRackHeights[] = {0.76f, 0.46f, 0.16f};

/// Centres along their walls, from the marinating station.
constexpr float kSpiceShelfX = -0.33f, kSkewerRailX = 0.48f;

/// Where the bowls of kebab, tikka and chops stand while they are seasoned.
constexpr vec3 kMarinatingPlaces[] = {{-0.47f, 0, 0.45f}, {-0.03f, 0, 0.45f}, {0.5f, 0, 0.44f}};

/// The grill's fire box stands on the worktop, its top level with the bars.
constexpr vec3 kFireBoxSize{1.26f, 0.12f, 0.5f};
constexpr float kFireBoxZ = 0.36f;

}  // namespace art::plan
