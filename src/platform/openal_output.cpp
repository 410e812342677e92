/*
 * Plays sounds through OpenAL, with a source for each voice and one buffer for each clip, shared
 * by the voices that play it. OpenSpeakers and OpenLoopback open different devices, and Start
 * makes a current context on either. Play enters the source in sources_, where Adjust and Stop
 * look it up and pass over a voice that is no longer there. Sources that have run out are
 * collected when the next Play begins.
 */
#include "platform/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "platform/muted_stderr.h"

namespace ember {
namespace {

ALint StateOf(ALuint source) {
    // A failed query leaves this value alone, so such a source counts as finished.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct OpenAlOutput::Device {
    explicit Device(ALCdevice* opened) : handle(opened, &alcCloseDevice) {}

    // Declared before the context so that it is destroyed after it: a device cannot be closed
    // while it still has a context.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenSpeakers() {
    const MutedStderr muted;
    return Start(std::make_unique<Device>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    // Pairs of attribute and value, ended by a zero. Render relies on this layout of two float
    // channels.
    constexpr std::array kFormat{ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    return Start(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)), kFormat.data());
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::Start(std::unique_ptr<Device> device, const int* attributes) {
    // On failure the caller gets null, and `device` releases whatever was opened so far.
    if (!device->handle) return nullptr;
    device->context.reset(alcCreateContext(device->handle.get(), attributes));
    if (!device->context || !alcMakeContextCurrent(device->context.get())) return nullptr;
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlOutput::~OpenAlOutput() {
    // Sources go first, since OpenAL refuses to delete a buffer that is still attached to one. The
    // context must stay current until both are gone.
    for (const auto& [voice, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void OpenAlOutput::Load(const SoundClip& clip) {
    BufferFor(clip);
}

void OpenAlOutput::Play(VoiceId voice, const SoundClip& clip, const VoiceSettings& settings) {
    FreeFinishedSources();
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return;  // Every source is busy; one more sound would not be heard.
    sources_[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    // Adjust finds the source through sources_, so the entry must exist by now. It runs before
    // playback so that the first samples already have the right volume and place.
    Adjust(voice, settings);
    alSourcePlay(source);
}

void OpenAlOutput::Adjust(VoiceId voice, const VoiceSettings& settings) {
    const auto found = sources_.find(voice);
    if (found == sources_.end()) return;
    const ALuint source = found->second;
    const Vec3 position = settings.position.value_or(Vec3(0));
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcei(source, AL_LOOPING, settings.loop);
    // A sound without a position sits at the origin relative to the listener, so it stays with the
    // listener wherever that moves.
    alSourcei(source, AL_SOURCE_RELATIVE, !settings.position);
    alSourcefv(source, AL_POSITION, glm::value_ptr(position));
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.fullVolumeDistance);
}

void OpenAlOutput::Stop(VoiceId voice) {
    if (const auto playing = sources_.extract(voice)) alDeleteSources(1, &playing.mapped());
}

void OpenAlOutput::SetListener(Vec3 position, Vec3 forward, Vec3 up) {
    const std::array orientation{forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_POSITION, glm::value_ptr(position));
    alListenerfv(AL_ORIENTATION, orientation.data());
}

void OpenAlOutput::SetPaused(bool paused) {
    for (const auto& [voice, source] : sources_) {
        if (paused) {
            alSourcePause(source);
        } else if (StateOf(source) == AL_PAUSED) {
            alSourcePlay(source);
        }
    }
}

std::vector<float> OpenAlOutput::Render(float seconds) {
    // Half a second gives 22050 frames, thus 44100 floats. A fraction of a frame is dropped.
    const auto frames = static_cast<std::size_t>(seconds * kLoopbackRate);
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(device_->handle.get(), samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

unsigned OpenAlOutput::BufferFor(const SoundClip& clip) {
    ALuint& buffer = buffers_[clip];
    // A new map entry starts at 0, which OpenAL never hands out as a buffer's name, so 0 means not
    // loaded yet.
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t)), clip->sampleRate);
    }
    return buffer;
}

void OpenAlOutput::FreeFinishedSources() {
    std::erase_if(sources_, [](const auto& entry) {
        // A paused source is not AL_STOPPED, so it survives until it is resumed or stopped.
        const bool finished = StateOf(entry.second) == AL_STOPPED;
        if (finished) alDeleteSources(1, &entry.second);
        return finished;
    });
}

}  // namespace ember
