#pragma once

#include <vector>

#include "game/kitchen/spots/indicator.h"

namespace ember {

/// Knows the spots on the grill. Each query looks at the first spot of its kind only.
class Stove final : public Component {
public:
    static inline Ref<Stove> instance;

    using Spots = std::vector<Ref<Indicator>>;
    Spots kebabSkewerIndicators;
    Spots tikkaSkewerIndicators;
    Spots muttonChopsIndicators;

    bool CheckKebabIsOccupied() const { return IsFirstOccupied(kebabSkewerIndicators); }
    bool CheckTikkaIndicatorIsOccupied() const { return IsFirstOccupied(tikkaSkewerIndicators); }
    bool CheckMuttonChopsIndicatorOccupied() const { return IsFirstOccupied(muttonChopsIndicators); }

private:
    void OnStart() override { instance = this; }

    static bool IsFirstOccupied(const Spots& spots) { return !spots.empty() && spots.front()->isOccupied; }
};

}  // namespace ember
