/*
 * Builds a complete WAV file in memory and then writes it in one go, since each chunk states its
 * size ahead of its content.
 */
#include "sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

namespace art::sounds {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kPcmFormat = 1;

// A negative sample wraps to a huge unsigned value whose low bytes are its two's complement: -2 in
// two bytes becomes FE FF.
std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// Adds no padding, which RIFF wants after odd lengths; the format's 16 bytes and the two-byte
// samples keep every length even.
std::string Chunk(const std::string& tag, const std::string& content) {
    return tag + LittleEndian(content.size(), 4) + content;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<Sound>& channels, double peakDecibels) {
    float peak = 0;
    for (const Sound& channel : channels) peak = std::max(peak, channel.Peak());
    // At -6 dB the loudest sample becomes 16422. Levels above 0 would not fit into 16 bits.
    const double scale = std::pow(10, peakDecibels / 20) / peak * std::numeric_limits<std::int16_t>::max();

    std::string data;
    // Samples of all channels alternate, and the first channel sets the length for the rest.
    for (std::size_t i = 0; i < channels.front().samples.size(); ++i) {
        for (const Sound& channel : channels)
            data += LittleEndian(std::lround(channel.samples[i] * scale), kBytesPerSample);
    }
    const std::size_t frameSize = channels.size() * kBytesPerSample;
    const std::string format = LittleEndian(kPcmFormat, 2) + LittleEndian(channels.size(), 2) +
                               LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * frameSize, 4) +
                               LittleEndian(frameSize, 2) + LittleEndian(8 * kBytesPerSample, 2);

    std::ofstream file;
    // Set before opening, so that a failed open throws too. The explicit close reports a failed
    // last write, which a destructor would swallow.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
    file.close();
}

}  // namespace art::sounds
