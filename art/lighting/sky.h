#pragma once

#include "kit/image.h"

namespace art {

/// The colour that the sky has at the horizon, which distant things fade into.
Color Haze(bool night);
/// An equirectangular picture: clouds and the sun, or stars and the moon.
Image PaintSky(bool night);

}  // namespace art
