#pragma once

#include <string_view>

#include "game/kitchen/bowls/bowl_parent.h"

namespace ember {

/// A bought pot or bottle. Each pour costs one unit of stock, and it is gone until the stock panel hands out another.
class Liquid : public KitchenItem {
public:
    enum class IngridientState { animationRunning, DoneAnimation };

    Ref<BowlParent> bowl;  ///< The one bowl that takes it.
    IngridientState ingridientStatus = IngridientState::DoneAnimation;
    SoundClip pourSound;

    void OnInteract() override;
    Ref<Referable> OnAddIngredientsToBowl(BowlParent& acceptingBowl) override;
    /// Pours without touching the stock.
    Ref<Referable> OnAddYogurtToMeat() { return StartRoutine(ProcessYogurtAddition()); }

protected:
    using Addition = void (BowlParent::*)();
    Liquid(IngridientType liquid, Addition add, std::string_view message);

private:
    Routine ProcessYogurtAddition();

    Addition add_;
    std::string_view message_;
};

class Yogurt final : public Liquid {
public:
    Yogurt() : Liquid(IngridientType::Yougert, &BowlParent::AddYogurtInBowl, "Yougurt Added") {}
};

class Vinegar final : public Liquid {
public:
    Vinegar() : Liquid(IngridientType::Vinegar, &BowlParent::AddVinegarToBowl, "Vinegar Added") {}
};

class BBQSauce final : public Liquid {
public:
    BBQSauce() : Liquid(IngridientType::BbqSauce, &BowlParent::AddBbqSauceInBowl, "BBQ Sauce Added") {}

    void OnAddIngridientsToMeat() { OnAddYogurtToMeat(); }
};

}  // namespace ember
