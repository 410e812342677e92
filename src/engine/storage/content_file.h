#pragma once

#include <string>
#include <string_view>

namespace ember {

/// The bytes of a shipped file such as "assets/sounds/click.wav". One that cannot be read is a ContentError.
std::string ReadContentFile(std::string_view file);

}  // namespace ember
