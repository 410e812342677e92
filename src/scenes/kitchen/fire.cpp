/*
 * Sets up the coal bag and the fire that it feeds. Three nodes of the kitchen model become columns
 * of smoke, heat and sparks, all switched off. The Coal item receives them together with the coal
 * pile, the fire place, the ember material and the sound, so it has everything it needs to light
 * the fire.
 */
#include "engine/graphics/particle_emitter.h"
#include "game/kitchen/spots/goods_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

constexpr int kSmokeColumns = 3;

ParticleSettings Smoke() {
    // Four particles a second that live for 3 seconds make about 12 at a time, and at 0.3 a second
    // they rise 0.9. The two colours differ in alpha alone, so the smoke fades without changing
    // its tint.
    return {.texture = LoadTexture("textures/smoke.png"),
            .rate = 4,
            .lifetime = 3,
            .area = {0.16f, 0, 0.12f},
            .velocity = {0, 0.3f, 0},
            .startSize = 0.22f,
            .endSize = 0.6f,
            .startColor = {1.3f, 1.3f, 1.35f, 0.5f},
            .endColor = {1.3f, 1.3f, 1.35f, 0}};
}

/// The shimmer just above the coals.
ParticleSettings Heat() {
    // Rises just 0.1 * 0.7 = 0.07 in its lifetime, which keeps it close to the coals.
    return {.rate = 8,
            .lifetime = 0.7f,
            .area = {0.17f, 0, 0.15f},
            .velocity = {0, 0.1f, 0},
            .startSize = 0.2f,
            .endSize = 0.08f,
            .startColor = {1, 0.42f, 0.08f, 0.45f},
            .endColor = {1, 0.2f, 0.02f, 0},
            .glows = true};
}

ParticleSettings Sparks() {
    return {.rate = 7,
            .lifetime = 0.9f,
            .area = {0.18f, 0, 0.16f},
            .velocity = {0, 0.45f, 0},
            .scatter = 0.16f,
            .startSize = 0.024f,
            .endSize = 0.006f,
            .startColor = {1, 0.75f, 0.25f, 1},
            .endColor = {1, 0.25f, 0.05f, 0},
            .glows = true};
}

}  // namespace

void BuildFire(KitchenKit& kit) {
    auto& coal = kit.Goods<Coal, CoalIndicator>("coal_bag", "coal", Grips::bag);
    coal.openCoals = kit.Node("coal_pile");
    coal.coalFirePlace = kit.Node("fire_place");
    coal.coalMaterial = kit.GetModel().FindMaterial("embers");
    coal.firingCoalSound = LoadClip("fire");
    for (int i = 0; i < kSmokeColumns; ++i) {
        SceneObject& column = kit.Node(Numbered("smoke", i));
        // The three effects share one object, so a single SetActive switches the whole column.
        for (const ParticleSettings& effect : {Smoke(), Heat(), Sparks()}) column.Add<ParticleEmitter>(effect);
        column.SetActive(false);
        coal.smoke.emplace_back(column);
    }
}

}  // namespace ember
