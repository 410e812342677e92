#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content_error.h"

namespace ember {

/// The bytes of the file at `path` below the asset folder; throws std::runtime_error if it cannot be read.
std::vector<std::uint8_t> ReadAssetBytes(const std::string& path);

/// What `decode` makes of an asset's bytes. Any failure becomes a ContentError that names the file.
template <class Decode>
auto DecodeAsset(const std::string& path, const Decode& decode) {
    try {
        return decode(ReadAssetBytes(path));
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError("assets/" + path + ": " + error.what());
    }
}

}  // namespace ember
