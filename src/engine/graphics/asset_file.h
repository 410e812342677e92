#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/content_error.h"
#include "engine/storage/content_file.h"

namespace ember {

/// What `decode` makes of the bytes of the file at `path` below the asset folder. Any failure becomes a ContentError
/// that names the file.
template <class Decode>
auto DecodeAsset(const std::string& path, const Decode& decode) {
    const std::string file = "assets/" + path;
    const std::string bytes = ReadContentFile(file);
    try {
        return decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

}  // namespace ember
