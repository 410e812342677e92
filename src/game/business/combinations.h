#pragma once

#include <span>
#include <vector>

namespace ember {

/// Every choice of `k` different values, each in the order of `values`, listed by their positions there.
std::vector<std::vector<int>> Combinations(std::span<const int> values, int k);

}  // namespace ember
