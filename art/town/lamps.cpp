/*
 * Builds the town's lamps, each as painted ironwork, a separately drawn glowing part with its own
 * finish, and a light placed to match. LampPost and WallLantern only add a support and leave the
 * lamp itself to Lantern, on a site moved to the support's end. Lanterns and festoons set a night
 * brightness only, while a pendant sets day and night alike.
 */
#include "town/lamps.h"

namespace art::town {
namespace {

constexpr Color kFlameLight(1, 0.6f, 0.25f);
constexpr Color kRoomLight(1, 0.93f, 0.82f);

// The 45 degree turn brings the flat sides to face along X and Z, with the corners on the
// diagonals.
Mesh FourSided(const Outline& profile) {
    return Lathe(profile, 4).Faceted().Rotated({0, 45, 0});
}

}  // namespace

void Lantern(const Site& site, float size, float brightness) {
    const Mesh cap = FourSided({{0, 0.4f}, {0.27f, 0.4f}, {0.07f, 0.56f}, {0, 0.68f}});
    const Mesh foot = FourSided({{0, -0.06f}, {0.14f, 0.03f}, {0, 0.03f}});
    // Follows the glass edges just outside them: 0.085 along both axes is 0.12 from the middle,
    // against 0.115 for the glass.
    const Mesh corners = Bar({0.085f, 0.02f, 0.085f}, {0.15f, 0.41f, 0.15f}, 0.014f, kIron, 3).Around(4);
    site.Draw((cap + foot + corners).Painted(kIron).Scaled(size));
    site.Draw(FourSided({{0.115f, 0.03f}, {0.205f, 0.4f}}).Scaled(size), Finish::streetLamp);
    site.Light({0, 0.2f * size, 0}, {.color = kFlameLight, .night = brightness, .radius = 0.4f * size});
}

void LampPost(const Site& site) {
    const Outline post = {{0.15f, 0},    {0.15f, 0.12f}, {0.1f, 0.2f},    {0.085f, 0.85f}, {0.11f, 0.9f},
                          {0.05f, 1.0f}, {0.04f, 2.8f},  {0.075f, 2.86f}, {0.03f, 3.0f}};
    site.Draw(Lathe(post, 8).Painted(kIron) + Bar({-0.28f, 2.7f, 0}, {0.28f, 2.7f, 0}, 0.018f, kIron));
    // The foot reaches 0.066 below this point, to 2.954, so it sinks into the post's tip at 3.0
    // and leaves no gap.
    Lantern(site.At({0, 3.02f, 0}), 1.1f, 5.5f);
    site.Barrier(vec2(-0.1f), vec2(0.1f));
}

void WallLantern(const Site& site) {
    const Path arm = {{0, -0.35f, 0}, {0, -0.3f, 0.2f}, {0, -0.18f, 0.34f}, {0, 0, 0.38f}};
    site.Draw(Tube(arm, 0.018f, 4).Painted(kIron) + Ledge({-0.05f, -0.48f, 0}, {0.05f, -0.2f, 0.02f}, kIron));
    Lantern(site.At({0, 0, 0.38f}), 0.68f, 1.1f);
}

void Pendant(const Site& site, Paint shade, float brightness) {
    constexpr float kCord = 0.42f;
    const Mesh dome = Lathe({{0.23f, -0.17f}, {0.17f, -0.06f}, {0.05f, 0}, {0, 0.05f}}, 10).Painted(shade);
    site.Draw(dome.Moved({0, -kCord, 0}) + Bar({0, -kCord, 0}, vec3(0), 0.01f, kIron, 3));
    site.Draw(Lathe({{0, -0.25f}, {0.08f, -0.22f}, {0.1f, -0.16f}, {0.23f, -0.17f}}, 10).Moved({0, -kCord, 0}),
              Finish::roomLamp);
    // Sits 0.1 below the lowest point of the glowing bowl, clear of the shade.
    site.Light({0, -kCord - 0.35f, 0}, {.color = kRoomLight, .day = brightness, .night = brightness, .radius = 0.4f});
}

void Festoon(const Site& site, vec3 from, vec3 to) {
    constexpr float kSag = 0.3f;
    // The ends must be at least 0.6 apart, as point divides by this. A distance of 5 gives 8 spans
    // and 7 bulbs, none at the ends.
    const int spans = static_cast<int>(glm::distance(from, to) / 0.6f);
    const auto point = [&](int i) { return Sagging(from, to, kSag, float(i) / spans); };
    for (int i = 0; i < spans; ++i) {
        site.Draw(Bar(point(i), point(i + 1), 0.009f, kIron, 3));
        if (i > 0) site.Draw(Icosphere(0.05f, 0).Moved(point(i) - vec3(0, 0.05f, 0)), Finish::streetLamp);
    }
    // One light near the lowest point stands for the whole string.
    site.Light(point(spans / 2), {.color = kFlameLight, .night = 1.6f, .radius = 0.5f});
}

}  // namespace art::town
