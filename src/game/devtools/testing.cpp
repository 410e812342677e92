#include "game/devtools/testing.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/log.h"

namespace ember {

void Testing::OnStart() {
    for (const Ids& combination : GenerateCombinations(n, k)) LogDeveloper("{}", fmt::join(combination, ", "));
}

std::vector<Testing::Ids> Testing::GenerateCombinations(int count, int size) const {
    std::vector<Ids> result;
    Ids combination;
    GenerateCombinationsHelper(count, size, 0, combination, result);
    return result;
}

void Testing::GenerateCombinationsHelper(int count, int size, int start, Ids& combination,
                                         std::vector<Ids>& result) const {
    if (std::cmp_equal(combination.size(), size)) return result.push_back(combination);
    for (int position = start; position < count; ++position) {
        const int id = ids.at(position);
        if (std::ranges::find(combination, id) != combination.end()) continue;
        combination.push_back(id);
        GenerateCombinationsHelper(count, size, position + 1, combination, result);
        combination.pop_back();
    }
}

}  // namespace ember
