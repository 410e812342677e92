#pragma once

namespace ember {

struct KitchenData;
struct PlayerData;

/// Brings a record from a file into the range that the game can compute with. A record that came from play is left
/// as it is.
void KeepWithinLimits(PlayerData& record);
void KeepWithinLimits(KitchenData& record);

}  // namespace ember
