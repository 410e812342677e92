/*
 * Creates one object that carries both the day cycle and the ambient sound. BuildDayAndNight sets
 * the light that the scene starts in and gives EnvironmentManager its day and night sets.
 * BuildAmbience hands GameSoundController its audio sources, two of which sit out in the world, on
 * the van and the fireplace. KitchenPackParent must be set on the game controller beforehand.
 */
#include "scenes/town/town.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/model.h"
#include "engine/storage/data_table.h"
#include "game/core/environment_manager.h"
#include "game/core/game_controller.h"
#include "game/core/sound_controller.h"
#include "scenes/game_scene.h"

namespace ember {
namespace {

constexpr Color kUnlit{0, 0, 0, 1};
/// Metres. Any nearer, and the far end of the street loses its colour.
constexpr float kHazeStart = 35, kHazeEnd = 380;

EnvLightingData LoadLightingSet(const std::string& name) {
    const SceneLighting baked = LoadLighting(name);
    EnvLightingData set{
        .timeStatus = name, .probes = baked.probes, .skyboxMaterial = baked.sky, .fogColor = baked.fogColor};
    // The two lists run in parallel: the same index in both belongs to the same lightmap slot.
    for (const Lightmap& slot : baked.lightmaps) {
        set.lightMapDirs.push_back(slot.direction);
        set.lightMapColors.push_back(slot.color);
    }
    return set;
}

void BuildDayAndNight(SceneObject& object) {
    CurrentLighting() = LoadLighting("day");
    // Set after the whole-struct assignment above, which would overwrite it. The day and night
    // sets carry a fog color but no distances.
    CurrentLighting().fogStart = kHazeStart;
    CurrentLighting().fogEnd = kHazeEnd;
    auto& environment = object.Add<EnvironmentManager>();
    environment.dayCycleMinute = DataTable::Load("tuning.toml").PositiveFloat("day.minutes");
    environment.dayCripingSound = LoadClip("birds");
    environment.nightCripingSound = LoadClip("crickets");

    // The names refer to the stored sets, not to copies, so the colors pushed below end up in the
    // manager. Day is first, night second.
    auto& [day, night] = environment.lightingData = {LoadLightingSet("day"), LoadLightingSet("night")};
    const std::pair<const char*, Color> glows[] = {{"window_glow", {1, 1, 1, 1}}, {"lamp_glow", {1, 0.55f, 0.14f, 1}}};
    for (const auto& [name, color] : glows) {
        environment.envObjectMaterials.push_back(LoadModel("models/town.glb").FindMaterial(name));
        // Materials and colors are pushed in step, so each index means the same glow in all three
        // lists. By day the emission is black, which adds no light; by night the lamps turn
        // orange.
        day.objectsEmissionColor.push_back({name, kUnlit});
        night.objectsEmissionColor.push_back({name, color});
    }
}

AudioSource& AddLoop(SceneObject& object, bool positional) {
    auto& source = object.Add<AudioSource>();
    source.loop = true;
    source.positional = positional;
    return source;
}

void BuildAmbience(const GameScene& game, SceneObject& object) {
    auto& sounds = object.Add<GameSoundController>();
    sounds.dayNightCrippingSound = AddLoop(object, false);
    // A second source on the same object, told apart from the first by the field that holds it. It
    // bypasses AddLoop, so looping is not switched on here.
    sounds.machinePlaySound = object.Add<AudioSource>();
    sounds.burgerVanSound = AddLoop(game.town.Find("van"), true);
    sounds.burgerVanSound->clip = LoadClip("van");
    sounds.FiringCoalSound = AddLoop(game.controller.KitchenPackParent->Find("fire_place"), true);
}

}  // namespace

void BuildEnvironment(GameScene& game) {
    SceneObject& object = game.scene.AddObject("Environment");
    BuildDayAndNight(object);
    BuildAmbience(game, object);
}

}  // namespace ember
