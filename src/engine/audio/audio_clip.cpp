/*
 * Turns the bytes of a WAV file into a clip. The chunks are walked once for the format and once
 * for the samples, and both are checked before any sample is copied, so unusable input ends in one
 * error that names the sound.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <bit>
#include <cstring>

#include "engine/application.h"
#include "engine/audio/audio_system.h"
#include "engine/content_error.h"

namespace ember {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are copied into memory as they are");

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint16_t kPcm = 1;
constexpr std::uint32_t kHighestSampleRate = 192'000;

// Filled by a plain copy of the first 16 bytes of the format chunk, so the order and widths of the
// fields must stay as they are.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsSupported() const {
        return encoding == kPcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0 &&
               sampleRate <= kHighestSampleRate;
    }
};

/// The contents of the chunk with this id; empty if there is none or it is cut short.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, &file[at + id.size()], sizeof size);
        const std::string_view contents = file.substr(at + kChunkHeaderSize, size);
        // substr stops at the end of the file, so contents shorter than the stated size mean a
        // chunk that is cut short.
        if (contents.size() < size) break;
        if (file.substr(at).starts_with(id)) return contents;
        // Chunks are padded to an even length: after one of 5 bytes, the next header is 8 + 5 + 1
        // = 14 bytes on.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

}  // namespace

AudioClip DecodeWav(std::string name, std::string_view bytes) {
    const std::string_view formatChunk = FindChunk(bytes, "fmt ");
    const std::string_view data = FindChunk(bytes, "data");
    Format format{};
    // With a missing or short chunk the format stays all zero, which IsSupported refuses.
    if (formatChunk.size() >= sizeof format) std::memcpy(&format, formatChunk.data(), sizeof format);
    // IsSupported is asked before the remainder is taken, so the divisor is 2 or 4 and never 0.
    // Stereo data of 6 bytes is refused, as it ends in half a frame.
    if (!bytes.starts_with("RIFF") || !format.IsSupported() || data.empty() ||
        data.size() % (format.channels * sizeof(std::int16_t)) != 0) {
        throw ContentError(fmt::format("The sound {}.wav is damaged, or is not 16-bit PCM", name));
    }
    AudioClip clip{std::move(name), format.channels, static_cast<int>(format.sampleRate)};
    clip.samples.resize(data.size() / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), data.data(), data.size());
    return clip;
}

SoundClip LoadClip(std::string_view name) {
    return App().Audio().Load(name);
}

}  // namespace ember
