#include "engine/graphics/particle_emitter.h"
#include "game/kitchen/spots/goods_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

constexpr int kSmokeColumns = 3;

ParticleSettings Smoke() {
    return {.texture = LoadTexture("textures/smoke.png"),
            .rate = 3,
            .lifetime = 2.6f,
            .area = {0.16f, 0, 0.12f},
            .velocity = {0, 0.3f, 0},
            .scatter = 0.04f,
            .startSize = 0.14f,
            .endSize = 0.42f,
            .startColor = {0.85f, 0.83f, 0.8f, 0.2f}};
}

ParticleSettings Sparks() {
    return {.rate = 7,
            .lifetime = 0.9f,
            .area = {0.18f, 0, 0.16f},
            .velocity = {0, 0.45f, 0},
            .scatter = 0.16f,
            .startSize = 0.016f,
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
        column.Add<ParticleEmitter>(Smoke());
        column.Add<ParticleEmitter>(Sparks());
        column.SetActive(false);
        coal.smoke.emplace_back(column);
    }
}

}  // namespace ember
