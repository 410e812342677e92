/*
 * Builds the combinations by depth-first search: take a value, extend the choice from the values
 * after it, then put it back. For 1, 2, 3 and k = 2 the result is {1,2}, {1,3}, {2,3}.
 */
#include "game/business/combinations.h"

#include <algorithm>

namespace ember {
namespace {

void GenerateCombinationsHelper(std::span<const int> rest, int k, std::vector<int>& combination,
                                std::vector<std::vector<int>>& result) {
    // With k = 0 this gives one empty choice; with k above the number of values it is never
    // reached.
    if (std::ssize(combination) == k) return result.push_back(combination);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (std::ranges::count(combination, rest[i]) > 0) continue;
        combination.push_back(rest[i]);
        GenerateCombinationsHelper(rest.subspan(i + 1), k, combination, result);
        combination.pop_back();
    }
}

}  // namespace

std::vector<std::vector<int>> Combinations(std::span<const int> values, int k) {
    std::vector<int> combination;
    std::vector<std::vector<int>> result;
    GenerateCombinationsHelper(values, k, combination, result);
    return result;
}

}  // namespace ember
