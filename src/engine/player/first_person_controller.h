#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class AudioSource;
class CharacterController;
class Joystick;
class LookPad;

/// Walks and turns the player by the on-screen controls: the body yaws, and its child the camera pitches. Its object
/// also carries a CharacterController and, for the footsteps, an AudioSource. It keeps no pose of its own, so the game
/// may set the body's or the camera's at any time.
class FirstPersonController final : public Component {
public:
    static constexpr float kWalkSpeed = 4;  ///< Metres a second.
    static constexpr float kMaxPitch = 80;  ///< Degrees up or down.

    /// The live controller, from its start on.
    static inline Ref<FirstPersonController> instance;

    Ref<SceneObject> camera;
    Ref<Joystick> joystick;
    Ref<LookPad> lookPad;
    std::vector<SoundClip> footstepSounds;

    /// The controller moves and turns only while this is true; it sets it one frame after its start.
    bool gamestarted = false;
    bool isMusicOnFootStep = false;
    /// The look sensitivities as designed, to which the player's setting is added.
    float startHorSensitvity = 5;
    float startVerSensitivity = 5;

    void UpdateSensitivity(float _val) { addedSensitivity_ = _val; }
    /// How far a drag of one dp on the look pad turns the view: x to the right, y upward.
    Vec2 DegreesPerDp() const;

    void OnStart() override;
    void OnFrame(float dt) override;

private:
    void Initialise();
    void Look(Vec2 drag);
    void Walk(Vec2 axes, float dt);
    void Bob(float speed, float dt);
    void PlayFootstep();

    Ref<CharacterController> character_;
    Ref<AudioSource> footstepPlayer_;
    float addedSensitivity_ = 0;
    Vec3 restingEye_{0};
    float stepPhase_ = 0;  ///< From 0 to 1 between two footfalls.
    float bobStrength_ = 0;
    std::size_t nextFootstep_ = 0;
};

}  // namespace ember
