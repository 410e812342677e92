/*
 * Links sources and listeners to the running application's audio system. Voices are matched to a
 * source by its address, and a listener's object joins a shared list when enabled and leaves it
 * when disabled.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/audio/audio_system.h"

namespace ember {

void AudioSource::Play() {
    AudioSystem& audio = App().Audio();
    // One-shots are spared. The earlier voice ends even if the source has no clip or cannot play
    // now.
    audio.StopIf([this](const AudioSystem::Voice& voice) { return voice.source == this && !voice.oneShot; });
    if (clip && CanPlay()) audio.Play(*this, clip, /*oneShot=*/false);
}

void AudioSource::PlayOneShot(const SoundClip& oneShot) {
    if (oneShot && CanPlay()) App().Audio().Play(*this, oneShot, /*oneShot=*/true);
}

void AudioSource::Stop() {
    App().Audio().StopIf([this](const AudioSystem::Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::count(App().Audio().voices_, this, &AudioSystem::Voice::source) > 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioListener::OnEnable() {
    App().Audio().listeners_.push_back(&Object());
}

void AudioListener::OnDisable() {
    std::erase(App().Audio().listeners_, &Object());
}

}  // namespace ember
