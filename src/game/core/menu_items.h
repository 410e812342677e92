#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace ember {

class ItemRecipie;
struct GameItems;

enum class ItemCategory { kebab, salad, bread, beverage };
enum class CommonRecipyTask { None, TrayDependent, BoxDependent };

struct ReceipyStep {
    std::string stepHeading;
    bool isCompleted = false;
    std::vector<int> preReqIndex{1};  ///< The steps that are done whenever this one is found done.
    CommonRecipyTask commonTask = CommonRecipyTask::None;
};

/// One dish.
struct MenuItems {
    ItemCategory itemCategory = ItemCategory::kebab;
    std::string itemName;
    int itemId = 0;
    float makingTime = 0;  ///< Seconds that a customer waits for it.
    int itemPrice = 0;
    int levelOfUnlock = 0;
    Sprite itemDisplayImg;
    bool isUnlocked = false;
    bool isCookedFirstTime = false;
    Ref<ItemRecipie> recipie;
    std::vector<ReceipyStep> receipySteps;
    std::vector<int> ingredients;  ///< The ids of the goods that its recipe page lists.
    std::string hint;              ///< The recipe in one sentence.

    /// Marks the steps whose material is already at hand.
    void CheckPreviosStepDone();
};

/// The dish list, from data/dishes.toml, without the recipe components.
std::vector<MenuItems> LoadMenuItems(const std::vector<GameItems>& catalogue);

}  // namespace ember
