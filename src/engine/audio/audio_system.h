#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace ember {

class AudioSource;
class SceneObject;

/// Keeps track of what is playing, the same with or without an output device. Sounds run on real time, so they go on
/// while game time stands still.
class AudioSystem {
public:
    explicit AudioSystem(AudioOutput* output) : output_(output) {}

    /// Lets finished sounds go, and tells the device what has moved or changed.
    void Advance(float realSeconds);
    void SetPaused(bool paused);

    /// How often the clip of this name has been started in this run.
    int TimesPlayed(std::string_view clipName) const;

private:
    friend class AudioListener;
    friend class AudioSource;
    friend SoundClip LoadClip(std::string_view name);

    struct Voice {
        VoiceId id;
        const AudioSource* source;
        bool oneShot;
        float secondsLeft;
        VoiceSettings settings;
    };

    SoundClip Load(std::string_view name);
    void Play(const AudioSource& source, const SoundClip& clip, bool oneShot);
    void StopIf(const std::function<bool(const Voice&)>& matches);

    AudioOutput* output_;
    std::vector<Voice> voices_;
    VoiceId lastVoice_ = 0;
    std::vector<const SceneObject*> listeners_;  ///< The last one hears.
    std::map<std::string, SoundClip, std::less<>> clips_;
    std::map<std::string, int, std::less<>> timesPlayed_;
};

}  // namespace ember
