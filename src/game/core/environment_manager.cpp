/*
 * Counts the day down and switches the scene's lighting from day to night. SetEnvironmentLights
 * winds the timer and builds both lightmap sets, but the clock stands still until
 * StartEnvironmentCycle. OnFrame then runs it down and, below zero, stops it, shows the night and
 * tells the game controller.
 */
#include "game/core/environment_manager.h"

#include <fmt/core.h>

#include "game/core/game_controller.h"
#include "game/core/sound_controller.h"
#include "game/interface/ui_controller.h"

namespace ember {
namespace {

constexpr int kSecondsPerMinute = 60;

}  // namespace

void EnvironmentManager::SetEnvironmentLights() {
    GameSoundController::instance->PlayEnvironmentSound(dayCripingSound);
    gameTimer = dayCycleMinute * kSecondsPerMinute;
    for (EnvLightingData& set : lightingData) {
        // Starts from the scene's own lightmaps, so slots without a replacement keep theirs.
        // ChangeMaps overwrites the scene's, so it has to wait until both sets are built.
        set.lightMaps = CurrentLighting().lightmaps;
        for (std::size_t slot = 0; slot < set.lightMaps.size(); ++slot) {
            if (slot < set.lightMapDirs.size()) set.lightMaps[slot].direction = set.lightMapDirs[slot];
            if (slot < set.lightMapColors.size()) set.lightMaps[slot].color = set.lightMapColors[slot];
        }
    }
    ChangeMaps();
}

void EnvironmentManager::ChangeMaps() {
    const EnvLightingData& set = lightingData[gameTimer > 0 ? 0 : 1];
    SceneLighting& lighting = CurrentLighting();
    lighting.lightmaps = set.lightMaps;
    lighting.probes = set.probes;
    lighting.sky = set.skyboxMaterial;
    lighting.fogColor = set.fogColor;
    for (std::size_t i = 0; i < envObjectMaterials.size(); ++i) {
        // The at call throws if the set has fewer colours than there are materials.
        envObjectMaterials[i]->SetColor("_EmissionColor", set.objectsEmissionColor.at(i).emissionColor);
    }
}

void EnvironmentManager::OnFrame(float dt) {
    if (!startTime) return;
    gameTimer -= dt;
    if (gameTimer < 0) {
        startTime = false;
        ChangeMaps();
        GameSoundController::instance->PlayEnvironmentSound(nightCripingSound);
        GameController::instance->OnDayEnd();
    }
    UpdateTime();
}

void EnvironmentManager::UpdateTime() {
    // Cut toward zero: 65.9 becomes 65 and shows as "1 : 5", and a last value just below zero
    // shows as "0 : 0".
    const int seconds = static_cast<int>(gameTimer);
    UIController::instance->UpdateTimerText(
        fmt::format("{} : {}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

}  // namespace ember
