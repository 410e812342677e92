/*
 * Logs the orderings of five fixed phrases on start, followed by their number, 5! = 120.
 */
#include "game/devtools/string_permutations.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace ember {

void StringPermutations::OnStart() {
    const std::vector<Phrases> orderings =
        Permute({"one kebab", "one salad plate", "one Glass of juice", "one cup of Coffee", "one bread"});
    for (const Phrases& ordering : orderings) LogDeveloper("<color=green>{}</color>", fmt::join(ordering, ", "));
    LogDeveloper("<color=green>Total permutations: {}</color>", orderings.size());
}

std::vector<StringPermutations::Phrases> StringPermutations::Permute(Phrases items) {
    std::vector<Phrases> result;
    GeneratePermutations(items, 0, result);
    return result;
}

// Fixes the items before start and tries each remaining one at that position. For a, b, c the
// result is abc, acb, bac, bca, cba, cab.
void StringPermutations::GeneratePermutations(Phrases& items, std::size_t start, std::vector<Phrases>& result) {
    if (start == items.size()) return result.push_back(items);
    for (std::size_t i = start; i < items.size(); ++i) {
        Swap(items, start, i);
        GeneratePermutations(items, start + 1, result);
        // Undoing the swap gives the next round the same arrangement to start from; without it
        // orderings could repeat or go missing.
        Swap(items, start, i);
    }
}

void StringPermutations::Swap(Phrases& items, std::size_t i, std::size_t j) {
    if (i != j) items[i].swap(items[j]);
}

}  // namespace ember
