/*
 * Puts the player at the town's start marker, as a body that walks and a child eye that sees,
 * hears and aims. BuildPlayer connects the walker to the eye and to the joystick and look pad,
 * then hands body, start and eye to the game controller. BuildWayHome hangs its pointer from that
 * player, so this has to run first.
 */
#include "scenes/player.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/physics/character_controller.h"
#include "engine/player/first_person_controller.h"
#include "engine/storage/data_table.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"
#include "game/core/player_interaction.h"
#include "scenes/catalogue.h"
#include "scenes/game_scene.h"

namespace ember {
namespace {

constexpr float kEyeHeight = 1.6f;
constexpr int kFootstepSounds = 4;

SceneObject& AddEye(SceneObject& body) {
    SceneObject& eye = body.AddChild("MainCamera");
    // Local to the body, so the eye stays 1.6 above the body's origin wherever it walks.
    eye.SetLocalPosition(kUp * kEyeHeight);
    eye.Add<Camera>();
    eye.Add<AudioListener>();
    return eye;
}

}  // namespace

void BuildPlayer(GameScene& game) {
    SceneObject& start = game.town.Find("player_start");
    SceneObject& body = game.scene.AddObject("Player");
    body.tag = Tag::player;
    body.MoveTo(start);
    body.Add<CharacterController>();
    body.Add<AudioSource>();
    SceneObject& eye = AddEye(body);

    auto& walker = body.Add<FirstPersonController>();
    walker.camera = eye;
    walker.joystick = game.joystick;
    walker.lookPad = game.lookPad;
    for (int i = 0; i < kFootstepSounds; ++i) walker.footstepSounds.push_back(LoadClip(Numbered("footstep", i)));

    // After the controller, so that the aim follows this frame's turn.
    auto& aim = eye.Add<PlayerInteraction>();
    aim.envInteractionDistance = DataTable::Load("tuning.toml").PositiveFloat("player.reach");
    // Objects on layers outside this mask are left out of the aim.
    aim.interactionLayers = MaskOf(Layer::world, Layer::items, Layer::spots);

    game.controller.player = body;
    game.controller.playerStartingPoint = start;
    game.controller.MainCamera = eye;
}

}  // namespace ember
