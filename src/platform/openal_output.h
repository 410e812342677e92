#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace ember {

/// Sound through OpenAL Soft. One at a time in a process, as OpenAL has one current context.
class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// The system's speakers, or null if there are none.
    static std::unique_ptr<OpenAlOutput> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to.
    static std::unique_ptr<OpenAlOutput> OpenLoopback();
    ~OpenAlOutput() override;

    void Load(const SoundClip& clip) override;
    void Play(VoiceId voice, const SoundClip& clip, const VoiceSettings& settings) override;
    void Adjust(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetListener(Vec3 position, Vec3 forward, Vec3 up) override;
    void SetPaused(bool paused) override;

    /// The loopback device's next samples, left and right in turn.
    std::vector<float> Render(float seconds);

private:
    struct Device;

    static std::unique_ptr<OpenAlOutput> Start(std::unique_ptr<Device> device, const int* attributes);
    explicit OpenAlOutput(std::unique_ptr<Device> device);

    unsigned BufferFor(const SoundClip& clip);
    void FreeFinishedSources();

    std::unique_ptr<Device> device_;
    std::map<SoundClip, unsigned> buffers_;
    std::map<VoiceId, unsigned> sources_;
};

}  // namespace ember
