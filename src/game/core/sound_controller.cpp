/*
 * Keeps the sound and music switches in step with the settings, and gates playback on them.
 * GameSoundController holds no switch of its own but reads SoundController's, so OnSoundChanged
 * has to run before OnChangeMusicGamePlay for the scene to follow the new value.
 */
#include "game/core/sound_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/player/first_person_controller.h"
#include "game/core/settings.h"
#include "game/core/singleton.h"

namespace ember {
namespace {

bool IsSoundOn() {
    return SoundController::instance->isSoundOn;
}

/// The clip is kept even while sound is off, so that switching it on plays the right one.
void PlayIfSoundOn(AudioSource& source, const SoundClip& clip) {
    source.clip = clip;
    if (IsSoundOn()) source.Play();
}

}  // namespace

void SoundController::OnCreate() {
    // The first controller survives scene loads; a second one destroys its own object.
    ClaimInstanceForRun(*this);
}

void SoundController::OnPlayInteractionSound(const SoundClip& clip) {
    if (isSoundOn) interactionSoundPlayer->PlayOneShot(clip);
}

void SoundController::OnSoundChanged(int val) {
    // Any value other than 1 counts as off, 2 included.
    isSoundOn = val == 1;
    Setting::sound.Set(isSoundOn);
}

void SoundController::OnMusicChanged(int val) {
    isMusicOn = val == 1;
    Setting::music.Set(isMusicOn);
    if (!isMusicOn) return bgMusicPlayer->Stop();
    // Switching on music that already plays must not start the track again.
    if (!bgMusicPlayer->IsPlaying()) bgMusicPlayer->Play();
}

void GameSoundController::PlayEnvironmentSound(const SoundClip& clip) {
    PlayIfSoundOn(*dayNightCrippingSound, clip);
}

void GameSoundController::PlayFiringSound(const SoundClip& clip) {
    PlayIfSoundOn(*FiringCoalSound, clip);
}

void GameSoundController::PlayMachineSound(const SoundClip& clip) {
    machinePlaySound->clip = clip;
    if (IsSoundOn()) machinePlaySound->PlayOneShot(clip);
}

void GameSoundController::OnChangeMusicGamePlay() {
    for (AudioSource* source : {burgerVanSound, FiringCoalSound, dayNightCrippingSound}) {
        IsSoundOn() ? source->Play() : source->Stop();
    }
    // The machine source is only stopped here, as its one-shot sounds are not to be replayed when
    // sound returns.
    if (!IsSoundOn()) machinePlaySound->Stop();
    FirstPersonController::instance->isMusicOnFootStep = IsSoundOn();
}

}  // namespace ember
