#include "town/doors.h"
#include "town/places.h"

namespace art::town {
namespace {

constexpr float kEyes = 1.6f;

void Loop(const Site& town, int number, const std::vector<vec2>& waypoints) {
    const std::string name = "walker_" + std::to_string(number);
    Node& loop = town.Add(name);
    for (const vec2 point : waypoints) {
        loop.Add(name + "_point_" + std::to_string(loop.children.size()), Pose{{point.x, 0, point.y}});
    }
}

/// A left and a right footprint, walking towards -Z.
Mesh Footprints() {
    const Mesh sole = Polygon(Circle(1, 10)).Scaled({0.062f, 0.1f, 1}).Moved({0, 0.06f, 0}) +
                      Polygon(Circle(0.047f, 8)).Moved({0, -0.1f, 0});
    return (sole.Rotated({0, 0, 6}).Moved({-0.13f, -0.22f, 0}) + sole.Rotated({0, 0, -6}).Moved({0.13f, 0.22f, 0}))
        .Rotated({-90, 0, 0});
}

/// Where one stands to open a door, and the middle of its doorway, raised to `lift`, as the door's own markers say.
std::pair<vec3, vec3> Doorway(const Site& town, const std::string& place, float lift) {
    const Pose doorstep = town.PoseOf(place + "_doorstep");
    const vec3 up(0, lift, 0);
    return {doorstep.position + up, doorstep.position + doorstep.rotation * vec3(0, 0, -kDoorstep) + up};
}

/// From the home's doorstep into the butcher's doorway, across the street: the first six blink one by one, the rest
/// show together.
void FootMarks(const Site& town) {
    constexpr int kBlinking = 6;
    constexpr float kLift = 0.032f;  // Clears the kerbs.
    const vec3 home = Doorway(town, "home", kLift).first;
    const auto [butcherStep, butcherDoorway] = Doorway(town, "butcher", kLift);
    // Out from the home's doorstep, and into the butcher's along the line through its doorstep, from as far again
    // out in the street, so that the last steps are in line with its doorway.
    const vec3 out = Direction(vec3(1, 0, -1.1f)) * 2.8f, in = butcherStep - butcherDoorway;
    const Path trail = Spline(
        {home, home + out, {-15.8f, kLift, 0}, {-13, kLift, -0.8f}, butcherStep + in, butcherStep, butcherDoorway}, 3);
    const Material unlit{.name = "foot_mark", .color = Color(0.03f), .unlit = true};
    Mesh far;
    for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
        const Pose pose{trail[i], glm::quatLookAt(Direction(trail[i + 1] - trail[i]), vec3(0, 1, 0))};
        if (i < kBlinking) {
            town.Add("foot_mark_" + std::to_string(i), pose).Draw(Footprints(), unlit).Hidden();
        } else {
            far += Footprints().Posed(pose);
        }
    }
    town.Add("foot_marks_far").Draw(far, {.name = "foot_marks_far", .color = Hex(kYellow), .unlit = true}).Hidden();
}

}  // namespace

void MarkRoutes(const Site& town) {
    Loop(town, 0, {{-26, -1.2f}, {-4, -1.2f}, {-4, 1.4f}, {-26, 1.2f}});
    Loop(town, 1, {{21, 0.2f}, {-8, 0.6f}, {-8, -0.4f}, {21, -1}});
    Loop(town, 2, {{2.8f, 4.6f}, {8.2f, 4.6f}, {8.2f, 9.8f}, {3, 9.8f}});
    Loop(town, 3, {{-3, 1.9f}, {-24, 1.9f}, {-22.5f, -2}, {-3, -1.7f}});
    Loop(town, 4, {{13, -1.8f}, {27, -1.8f}, {21, 1.8f}, {9, 1.8f}});
    Loop(town, 5, {{0.5f, 3.4f}, {17, 3.6f}, {17, 1}, {-14, 1}});
    FootMarks(town);
}

void MarkCameras(const Site& town) {
    town.Marker("intro_0_from", {-27, 14, 3.5f}, {4, 2.5f, -3.5f});
    town.Marker("intro_0_to", {-12, 8.5f, 1.8f}, {8, 2.5f, -4});
    town.Marker("intro_1_from", {-18.5f, 2.3f, 1.5f}, {-11, 2.3f, -4.5f});
    town.Marker("intro_1_to", {-12, 2.1f, 2}, {-7.5f, 2.3f, -4.5f});
    town.Marker("intro_2_from", {2.5f, 3.6f, 5.5f}, {5.5f, 2.6f, -8});
    town.Marker("intro_2_to", {5.5f, 2.2f, 1.2f}, {5.5f, 2.7f, -8});
    town.Marker("intro_3_from", {3.4f, 1.65f, -9.9f}, {5.6f, 1.15f, -12.8f});
    town.Marker("intro_3_to", {6, 1.55f, -10.9f}, {7.1f, 1.1f, -12.8f});
    town.Marker("intro_4_from", {-13, 4.4f, -2}, {-21, 3.4f, 4.5f});
    town.Marker("intro_4_to", {-19.6f, 1.8f, -0.8f}, {-20.5f, 1.9f, 4.5f});

    town.Marker("view_street_west", {-25, kEyes, 0.6f}, {0, 3.4f, -1.5f});
    town.Marker("view_street_east", {23, kEyes, -0.6f}, {0, 3.6f, -0.5f});
    town.Marker("view_square", {6.5f, kEyes, -0.5f}, {5, 2.6f, 9});
    town.Marker("view_stall", {3.8f, kEyes, 1.6f}, {5.6f, 2.5f, -8});
    town.Marker("view_terrace", {5, kEyes, -6.9f}, {8, 1.1f, -3.6f});
    town.Marker("view_kitchen_left", {6.4f, kEyes, -10.2f}, {3, 1.25f, -11.6f});
    town.Marker("view_kitchen_right", {5, kEyes, -10}, {8, 1.25f, -12});

    town.Marker("loading_0", {2.6f, 2, 2.2f}, {6, 2.6f, -8});
    town.Marker("loading_1", {-19, 1.7f, 1}, {-6, 3, -3.5f});
    town.Marker("loading_2", {8.2f, 2, 1.8f}, {5, 2.6f, -8});
}

}  // namespace art::town
