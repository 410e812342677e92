/*
 * Keeps a list of voices and counts down their remaining time itself, so that what counts as
 * playing does not depend on a device. Advance rebuilds each voice's settings from its source and
 * sends the device only those that differ from the last ones. Voices hold plain pointers to their
 * sources, so a source must stop its voices before it is destroyed.
 */
#include "engine/audio/audio_system.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/storage/content_file.h"

namespace ember {
namespace {

VoiceSettings SettingsOf(const AudioSource& source, bool oneShot) {
    VoiceSettings settings{
        .volume = source.volume, .loop = source.loop && !oneShot, .fullVolumeDistance = source.fullVolumeDistance};
    if (source.positional) settings.position = source.Object().Position();
    return settings;
}

}  // namespace

SoundClip AudioSystem::Load(std::string_view name) {
    SoundClip& clip = clips_[std::string(name)];
    // If reading or decoding throws, the entry stays null and the next request tries again.
    if (!clip) {
        const std::string bytes = ReadContentFile(fmt::format("assets/sounds/{}.wav", name));
        auto decoded = std::make_shared<AudioClip>(DecodeWav(std::string(name), bytes));
        // Without an output, nothing would ever read them.
        if (output_) output_->Load(decoded);
        // Must follow the output's Load, which copies the samples. The clip still knows its
        // length, which Play needs for the countdown.
        decoded->LetSamplesGo();
        clip = std::move(decoded);
    }
    return clip;
}

void AudioSystem::Play(const AudioSource& source, const SoundClip& clip, bool oneShot) {
    voices_.push_back({++lastVoice_, &source, oneShot, clip->Seconds(), SettingsOf(source, oneShot)});
    ++timesPlayed_[clip->name];
    if (output_) output_->Play(lastVoice_, clip, voices_.back().settings);
}

void AudioSystem::StopIf(const std::function<bool(const Voice&)>& matches) {
    // The device is told first, while the ids are still in the list. With an output, the condition
    // is run twice for a voice and must answer alike both times.
    for (const Voice& voice : voices_) {
        if (output_ && matches(voice)) output_->Stop(voice.id);
    }
    std::erase_if(voices_, matches);
}

void AudioSystem::Advance(float realSeconds) {
    for (Voice& voice : voices_) {
        const VoiceSettings settings = SettingsOf(*voice.source, voice.oneShot);
        if (output_ && settings != voice.settings) output_->Adjust(voice.id, settings);
        voice.settings = settings;
        // A looping voice keeps its remaining time, and starts to use it up once its source's loop
        // is switched off.
        if (!settings.loop) voice.secondsLeft -= realSeconds;
    }
    // The device runs a little behind, so it is left to play these out.
    std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });

    if (!output_ || listeners_.empty()) return;
    const SceneObject& ears = *listeners_.back();
    output_->SetListener(ears.Position(), ears.Forward(), ears.Rotation() * kUp);
}

void AudioSystem::SetPaused(bool paused) {
    if (output_) output_->SetPaused(paused);
}

int AudioSystem::TimesPlayed(std::string_view clipName) const {
    const auto found = timesPlayed_.find(clipName);
    return found == timesPlayed_.end() ? 0 : found->second;
}

}  // namespace ember
