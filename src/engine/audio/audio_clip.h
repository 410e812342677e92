#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A sound held in memory.
struct AudioClip {
    std::string name;
    int channels = 1;  ///< 1 or 2. Only a mono clip can be heard from a position.
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;  ///< The channels interleaved.
    std::size_t samplesLetGo = 0;       ///< How many samples there were, once they have been let go.

    float Seconds() const {
        return static_cast<float>(samples.size() + samplesLetGo) / static_cast<float>(channels * sampleRate);
    }
    /// Frees the samples, once the output has a copy of its own; the clip keeps its length.
    void LetSamplesGo() {
        samplesLetGo += samples.size();
        samples = std::vector<std::int16_t>();
    }
};

/// A clip, or none. Playing none does nothing.
using SoundClip = std::shared_ptr<const AudioClip>;

/// The asset `sounds/<name>.wav`, read once however often it is asked for. A missing or damaged one is a ContentError.
/// Its samples are handed to the audio output, and not kept.
SoundClip LoadClip(std::string_view name);

/// Decodes a 16-bit PCM WAV file. Anything else is a ContentError that names the clip.
AudioClip DecodeWav(std::string name, std::string_view bytes);

}  // namespace ember
