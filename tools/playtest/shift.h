#pragma once

#include <functional>
#include <set>
#include <vector>

namespace ember {

class Player;

/// The tables whose customers are waiting for their order.
std::vector<int> WaitingTables();

/// Cooks a dish that has just been chosen in the recipe book, and puts it on today's menu. It fails if the player ever
/// has to do something other than what the objective line says.
void FollowRecipe(Player& player, int dish);

/// Runs the open stall: cooks what there is time for, serves it and collects the cash.
class Shift {
public:
    explicit Shift(Player& player) : player_(player) {}

    /// Every dish that a customer has accepted.
    std::set<int> dishesServed;

    /// Stops early if the day is over and the last customer has gone.
    void WorkUntil(const std::function<bool()>& done);
    void WorkUntilNight() {
        WorkUntil([] { return false; });
    }

private:
    bool CollectSomeCash();
    bool ServeSomeone();

    Player& player_;
};

}  // namespace ember
