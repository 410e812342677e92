#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// For developers: logs every ordering of five order phrases.
class StringPermutations final : public Component {
public:
    using Phrases = std::vector<std::string>;

    void OnStart() override;

    /// Every ordering, the given one first.
    static std::vector<Phrases> Permute(Phrases items);

private:
    static void GeneratePermutations(Phrases& items, std::size_t start, std::vector<Phrases>& result);
    static void Swap(Phrases& items, std::size_t i, std::size_t j);
};

}  // namespace ember
