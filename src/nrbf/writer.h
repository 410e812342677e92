#pragma once

#include <string>

#include "nrbf/document.h"

namespace nrbf {

/// One stream with the root and everything that it refers to, member types included. Objects are numbered afresh,
/// the root first. Throws Error when a reference leads nowhere.
std::string Write(const Document& document);

}  // namespace nrbf
