#pragma once

#include <string_view>

#include "nrbf/document.h"

namespace nrbf {

/// Reads one stream, which may come from anywhere: time stays in proportion to its size and memory little above it,
/// as a stream may hold only a few hundred records; every string in the result is valid UTF-8 and every reference
/// leads to an object. Throws Error otherwise.
Document Read(std::string_view bytes);

}  // namespace nrbf
