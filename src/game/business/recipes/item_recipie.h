#pragma once

#include <span>

#include "engine/scene/component.h"

namespace ember {

struct ReceipyStep;

/// Knows which steps of a dish's recipe need not be asked for, because their material is already at hand.
class ItemRecipie : public Component {
public:
    using Steps = std::span<ReceipyStep>;

    /// Only ever marks steps as completed.
    virtual void CheckForCompletedStep(Steps /*receipySteps*/) {}
    /// Marks the prerequisites of one step as completed.
    static void CheckAllPreviuosBool(Steps receipySteps, int curReceipyIndex);
};

class KebabRecipie final : public ItemRecipie {};

class SaladRecipie final : public ItemRecipie {
    void CheckForCompletedStep(Steps steps) override;
};

class BreadRecipie final : public ItemRecipie {
    void CheckForCompletedStep(Steps steps) override;
};

class juiceRecipie final : public ItemRecipie {
    void CheckForCompletedStep(Steps steps) override;
};

class CoffeeRecipie final : public ItemRecipie {
    void CheckForCompletedStep(Steps steps) override;
};

class TikkaRecipie final : public ItemRecipie {
    void CheckForCompletedStep(Steps steps) override;
};

class MuttonChopsRecipie final : public ItemRecipie {
    void CheckForCompletedStep(Steps steps) override;
};

}  // namespace ember
