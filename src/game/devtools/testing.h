#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// For developers: logs every way of choosing `k` different values among the first `n` of `ids`.
class Testing final : public Component {
public:
    using Ids = std::vector<int>;

    Ids ids;  ///< At least `n` of them.
    int k = 0;
    int n = 0;

    void OnStart() override;

    std::vector<Ids> GenerateCombinations(int count, int size) const;
};

}  // namespace ember
