#pragma once

#include "game/kitchen/items/kitchen_item.h"

namespace ember {

/// The kitchen knife: laid on the salad board, it cuts by itself when the board is used. Its animator is the cutting.
class Knife final : public KitchenTool {
public:
    void ProcessingKnife() { StartRoutine(cuttingAnimation()); }

private:
    Routine cuttingAnimation();
};

/// The cleaver: the meat boards work only while it is in the hand.
class ButcherKnife final : public KitchenTool {
public:
    void OnInteract() override;
    void ProcessingKnife() { StartRoutine(cuttingAnimation()); }

private:
    Routine cuttingAnimation();
};

}  // namespace ember
