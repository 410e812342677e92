#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class AudioSource;

/// Holds the sound and music switches for the whole run, and plays the music and all one-shot sounds.
class SoundController final : public Component {
public:
    static inline Ref<SoundController> instance;

    bool isSoundOn = false;
    bool isMusicOn = false;
    Ref<AudioSource> bgMusicPlayer;
    Ref<AudioSource> interactionSoundPlayer;

    void OnPlayInteractionSound(const SoundClip& clip);
    /// 1 is on, 0 is off.
    void OnSoundChanged(int val);
    void OnMusicChanged(int val);

private:
    void OnCreate() override;
};

/// The game scene's ambient and machine sounds, which follow the sound switch.
class GameSoundController final : public Component {
public:
    static inline Ref<GameSoundController> instance;

    Ref<AudioSource> FiringCoalSound;
    Ref<AudioSource> machinePlaySound;
    Ref<AudioSource> dayNightCrippingSound;
    Ref<AudioSource> burgerVanSound;

    void PlayEnvironmentSound(const SoundClip& clip);
    void PlayFiringSound(const SoundClip& clip);
    void PlayMachineSound(const SoundClip& clip);
    /// Starts or stops the scene's sources and the footsteps, as the sound switch says.
    void OnChangeMusicGamePlay();

private:
    void OnCreate() override { instance = this; }
};

}  // namespace ember
