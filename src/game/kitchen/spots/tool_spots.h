#pragma once

#include "game/kitchen/items/knives.h"
#include "game/kitchen/items/liquids.h"
#include "game/kitchen/items/spice_jars.h"
#include "game/kitchen/spots/item_spot.h"

/// The spots of the knives, jars and bottles. Only the kitchen knife ever shows its own: the others go to a bowl or a
/// board straight from the hand.
namespace ember {

class KnifeIndicator final : public ItemSpot {
public:
    KnifeIndicator() : ItemSpot({Dish::salad, SaladStep::knife}) {}

    void ProcessItem() override { Tell(&Knife::ProcessingKnife); }
};

/// Never occupied, but with the knife as its placedItem, so that the meat boards can reach it.
class ButcherKnifeIndicator final : public ItemSpot {
public:
    ButcherKnifeIndicator() : ItemSpot({Dish::tikka, TikkaStep::takeKnife}) {}

    void ProcessItem() override {
        if (auto* knife = Placed<ButcherKnife>()) knife->ProcessingKnife();
    }
};

class SaltIndicator final : public ItemSpot {
public:
    SaltIndicator() : ItemSpot({Dish::kebab, KebabStep::salt}) {}

private:
    void OnPlaced() override { Tell(&SpiceJar::OnAddSaltToMeat); }
};

class YogurtIndicator final : public ItemSpot {
public:
    YogurtIndicator() : ItemSpot({Dish::tikka, TikkaStep::buyYogurt}) {}

private:
    void OnPlaced() override { Tell(&Liquid::OnAddYogurtToMeat); }
};

class PaprikaIndicator final : public ItemSpot {
private:
    void OnPlaced() override { Tell(&SpiceJar::OnAddSaltToMeat); }
};

class VinegarIndicator final : public ItemSpot {};
class BBQSauceIndicator final : public ItemSpot {};

}  // namespace ember
