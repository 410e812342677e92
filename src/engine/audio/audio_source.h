#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

/// Plays sounds. Hiding its object silences it, and a hidden source does not start.
class AudioSource final : public Component {
public:
    ~AudioSource() override { Stop(); }

    SoundClip clip;
    bool loop = false;
    float volume = 1;
    /// Plays `clip` whenever the source becomes live.
    bool playOnEnable = false;
    /// Heard from the object's position, or else alike everywhere.
    bool positional = false;
    /// Metres. Beyond it a positional sound is half as loud at twice the distance.
    float fullVolumeDistance = 2;

    /// Plays `clip` from its start, in place of what Play started before.
    void Play();
    /// Plays a clip once, on top of whatever else is playing.
    void PlayOneShot(const SoundClip& oneShot);
    /// Stops the one-shots too.
    void Stop();
    /// Counts the one-shots too.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const { return IsEnabled() && Object().IsShown(); }
};

/// Where positional sounds are heard from: put one on each camera. Of several, the last to become live hears.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
