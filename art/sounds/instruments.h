#pragma once

#include "sounds/sources.h"

/// Each plays one note, held for about `seconds`.
namespace art::sounds {

using Instrument = Sound (*)(double hertz, double seconds);

Sound Guitar(double hertz, double seconds);
Sound Mandolin(double hertz, double seconds);
Sound Bass(double hertz, double seconds);
Sound Marimba(double hertz, double seconds);
Sound Flute(double hertz, double seconds);

Sound HandDrum(double hertz, Dice& dice);

}  // namespace art::sounds
