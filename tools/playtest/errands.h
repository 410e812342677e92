#pragma once

#include <string>
#include <vector>

namespace ember {

class Player;

// What the scripted player knows about getting through a day. Each is a series of the player's actions.

/// Launches the game, answers the consent form and, on a first launch, picks a language.
void LaunchToMenu(Player& player, int language = 0);
/// Waits until the game scene, which is being loaded, is up.
void WaitForGame(Player& player);
/// From the menu.
void PressPlay(Player& player);
void WatchIntro(Player& player);
/// Does what the tutorial asks, from whichever step it is at, until it reaches `untilStep`.
void FollowTutorial(Player& player, int untilStep);

/// How many units of goods the kitchen has.
int StockOf(int itemId);
/// Fills a shop's cart with goods, by id, and pays; the goods may come from several shops.
void Buy(Player& player, const std::vector<int>& itemIds);
/// Does nothing if the box is in the kitchen.
void BringBoxHome(Player& player);

/// Presses a dish's add button in the recipe book.
void ChooseDish(Player& player, int dish);
void TakeOffMenu(Player& player, int dish);
void OpenStall(Player& player);
/// Takes the kitchen's tray, unless it is in the hand already, and offers it at a table.
void Serve(Player& player, int table);
/// Takes the cash from a table and closes the rating. It leaves a level-up panel open.
void CollectCash(Player& player, int table);
/// After the day: walks home and waits for the results.
void GoHome(Player& player);

}  // namespace ember
