#pragma once

#include "sounds/sources.h"

/// Every sound of the game. Frequencies are in hertz and times in seconds; the numbers were chosen for the sound
/// they make and mean nothing elsewhere.
namespace art::sounds {

// handling.cpp
Sound Click(Dice& dice);
Sound Pick(Dice& dice);
Sound Place(Dice& dice);
Sound Throw(Dice& dice);
Sound Shake(Dice& dice);
Sound Pour(Dice& dice);
Sound Footstep(Dice& dice);

// kitchen.cpp
Sound Sizzle(Dice& dice);
Sound Fire(Dice& dice);
Sound Cooked(Dice& dice);
Sound Mincer(Dice& dice);
Sound Juicer(Dice& dice);
Sound CoffeeMachine(Dice& dice);
Sound Oven(Dice& dice);
Sound Chop(Dice& dice);

// town.cpp
Sound DoorOpen(Dice& dice);
Sound DoorClose(Dice& dice);
Sound ShopBell(Dice& dice);
Sound Till(Dice& dice);
Sound Coins(Dice& dice);
Sound Birds(Dice& dice);
Sound Crickets(Dice& dice);
Sound Van(Dice& dice);

// customers.cpp
Sound CustomerOrder(Dice& dice);
Sound CustomerHappy(Dice& dice);
Sound CustomerUnhappy(Dice& dice);

/// The music loop's left and right channels.
std::vector<Sound> Music(Dice& dice);

}  // namespace art::sounds
