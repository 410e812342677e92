/*
 * Logs the chosen combinations on start, one per line.
 */
#include "game/devtools/testing.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "game/business/combinations.h"

namespace ember {

void Testing::OnStart() {
    for (const Ids& combination : GenerateCombinations(n, k)) LogDeveloper("{}", fmt::join(combination, ", "));
}

std::vector<Testing::Ids> Testing::GenerateCombinations(int count, int size) const {
    // span::first must not exceed the span, so a count of 7 with 5 ids takes 5, and a negative one
    // takes none.
    return Combinations(std::span(ids).first(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(ids))), size);
}

}  // namespace ember
