#pragma once

#include <string_view>

#include "nrbf/document.h"

namespace nrbf {

/// Reads one stream, which may come from anywhere: time and memory stay in proportion to its size, every string
/// in the result is valid UTF-8 and every reference leads to an object. Throws Error otherwise.
Document Read(std::string_view bytes);

}  // namespace nrbf
