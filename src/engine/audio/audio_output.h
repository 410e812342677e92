#pragma once

#include <cstdint>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/math.h"

namespace ember {

/// Names one playing of a clip. Never used twice in a run.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;
    bool loop = false;
    std::optional<Vec3> position;  ///< None for a sound that is heard alike everywhere.
    float fullVolumeDistance = 1;  ///< Metres. Beyond it the volume falls in inverse proportion to the distance.

    bool operator==(const VoiceSettings&) const = default;
};

/// The device that makes sound. A voice that reaches its end frees itself; calls that name it then do nothing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Takes a copy of the clip's samples, which may then be let go.
    virtual void Load(const SoundClip& clip) = 0;
    virtual void Play(VoiceId voice, const SoundClip& clip, const VoiceSettings& settings) = 0;
    virtual void Adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetListener(Vec3 position, Vec3 forward, Vec3 up) = 0;
    /// Holds every voice where it is, or lets them all go on.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace ember
