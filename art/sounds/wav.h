#pragma once

#include <filesystem>

#include "sounds/sound.h"

namespace art::sounds {

/// Writes equally long channels as 16-bit PCM, scaled together so that the loudest sample is at `peakDecibels`.
void WriteWav(const std::filesystem::path& path, const std::vector<Sound>& channels, double peakDecibels);

}  // namespace art::sounds
