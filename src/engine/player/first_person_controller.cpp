#include "engine/player/first_person_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"

namespace ember {
namespace {

/// For each unit of sensitivity. At the usual 12, a drag across half of a phone turns the view by a quarter turn.
constexpr float kDegreesPerDp = 0.02f;
/// Metres from one footfall to the next.
constexpr float kStepLength = 1.6f;
/// Metres that the eyes rise between footfalls at full speed. Twice as much makes some players queasy.
constexpr float kBobHeight = 0.03f;
/// Seconds in which the bob comes and goes.
constexpr float kBobFadeTime = 0.15f;

}  // namespace

Vec2 FirstPersonController::DegreesPerDp() const {
    return (Vec2(startHorSensitvity, startVerSensitivity) + addedSensitivity_) * kDegreesPerDp;
}

void FirstPersonController::OnStart() {
    instance = this;
    // Not a routine: that would end for good if the player were hidden within the frame.
    CallAfter(0, &FirstPersonController::Initialise);
}

void FirstPersonController::Initialise() {
    character_ = Object().Get<CharacterController>();
    footstepPlayer_ = Object().Get<AudioSource>();
    restingEye_ = camera->LocalPosition();
    gamestarted = true;
}

void FirstPersonController::OnFrame(float dt) {
    if (!gamestarted || dt <= 0) return;
    Look(lookPad->Delta());
    Walk(joystick->Axes(), dt);
}

void FirstPersonController::Look(Vec2 drag) {
    if (drag == Vec2(0)) return;
    const Vec2 turn = drag * DegreesPerDp();
    Object().SetRotation(FromEuler({0, -turn.x, 0}) * Object().Rotation());
    const float pitch = ToEuler(camera->LocalRotation()).x + turn.y;
    camera->SetLocalRotation(FromEuler({std::clamp(pitch, -kMaxPitch, kMaxPitch), 0, 0}));
}

void FirstPersonController::Walk(Vec2 axes, float dt) {
    const Vec3 kLevel(1, 0, 1);
    const Vec3 start = Object().Position();
    character_->Move(Object().Rotation() * (kRight * axes.x + kForward * axes.y) * kLevel * kWalkSpeed, dt);

    // By the ground really covered, so that walking into a wall is silent.
    const float distance = character_->IsGrounded() ? glm::length((Object().Position() - start) * kLevel) : 0;
    stepPhase_ += distance / kStepLength;
    if (stepPhase_ >= 1) {
        stepPhase_ -= std::floor(stepPhase_);
        PlayFootstep();
    }
    Bob(distance / dt, dt);
}

void FirstPersonController::Bob(float speed, float dt) {
    if (speed == 0 && bobStrength_ == 0) return;
    const float change = dt / kBobFadeTime;
    bobStrength_ = std::clamp(Clamp01(speed / kWalkSpeed), bobStrength_ - change, bobStrength_ + change);
    const float rise = kBobHeight * bobStrength_ * std::sin(stepPhase_ * std::numbers::pi_v<float>);
    camera->SetLocalPosition(restingEye_ + kUp * rise);
}

void FirstPersonController::PlayFootstep() {
    if (!isMusicOnFootStep || footstepSounds.empty()) return;
    footstepPlayer_->PlayOneShot(footstepSounds[nextFootstep_++ % footstepSounds.size()]);
}

}  // namespace ember
