/*
 * Defines the goods that a shop displays, as small leaf classes that supply little but the message
 * and event name they hand to ShelfItem. The tap itself is handled once in ShelfItem, which reads
 * those two strings back from traits_ and calls OnTaken for what a kind of goods adds.
 * MeatShelfItem sits between for the butcher's goods and overrides both the hover and OnTaken.
 */
#pragma once

#include "game/core/interactable_objects.h"

namespace ember {

class Shop;

/// Goods on a shop shelf: a tap puts one unit into the shop's cart.
class ShelfItem : public InteractableObjects {
public:
    Ref<Shop> shop;

    void OnInteract() override;

protected:
    // Holds bare pointers, so the strings must outlive the item; the literals passed below last
    // for the whole run.
    struct Traits {
        const char* message;
        const char* eventName;
    };

    explicit ShelfItem(const Traits& traits) : traits_(traits) {}

    // Runs once per accepted tap, after isPicking is set and before the message and the cart; a
    // refused tap does not reach it.
    virtual void OnTaken() {}

private:
    void turnOffAnimation();

    Traits traits_;
    // True from an accepted tap until turnOffAnimation runs 0.24 seconds later; OnInteract drops
    // the taps in between.
    bool isPicking = false;
};

/// The butcher's goods, which the tutorial is about.
class MeatShelfItem : public ShelfItem {
public:
    void OnHoverItem() override;

protected:
    using ShelfItem::ShelfItem;

private:
    void OnTaken() override;

    bool isHover = false;  ///< It has been aimed at before. The shop has one display of each kind.
};

// The three meats report the same event name, so of the two traits only the message tells which
// was taken.
class BeefShop final : public MeatShelfItem {
public:
    BeefShop() : MeatShelfItem({.message = "MEAT PICKED", .eventName = "Meat_inSp"}) {}
};

class ChickenPieceInShop final : public MeatShelfItem {
public:
    ChickenPieceInShop() : MeatShelfItem({.message = "CHICKEN PIECE PICKED", .eventName = "Meat_inSp"}) {}
};

class MuttonChopsInShop final : public MeatShelfItem {
public:
    MuttonChopsInShop() : MeatShelfItem({.message = "MUTTON CHOPS PICKED", .eventName = "Meat_inSp"}) {}
};

class OnionInShop final : public ShelfItem {
public:
    OnionInShop() : ShelfItem({.message = "ONION PICKED", .eventName = "Onion_inSp"}) {}
};

class CucumberInShop final : public ShelfItem {
public:
    CucumberInShop() : ShelfItem({.message = "CUCUMBER PICKED", .eventName = "Cucumber_inSp"}) {}
};

class TomatoInShop final : public ShelfItem {
public:
    TomatoInShop() : ShelfItem({.message = "TOMATO PICKED", .eventName = "Tomato_inSp"}) {}
};

class OrangeInShop final : public ShelfItem {
public:
    OrangeInShop() : ShelfItem({.message = "ORANGE PICKED", .eventName = "Orange_inSp"}) {}
};

class CoalInShop final : public ShelfItem {
public:
    CoalInShop() : ShelfItem({.message = "COAL BAG PICKED", .eventName = "Coal_inSp"}) {}
};

class WheatInShop final : public ShelfItem {
public:
    WheatInShop() : ShelfItem({.message = "WHEAT BAG PICKED", .eventName = "WheatBag_inSp"}) {}
};

class CoffeeInShop final : public ShelfItem {
public:
    CoffeeInShop() : ShelfItem({.message = "COFFEE PICKED", .eventName = "Coffee_inSp"}) {}
};

class YougurtInShop final : public ShelfItem {
public:
    YougurtInShop() : ShelfItem({.message = "YOGURT PICKED", .eventName = "WheatBag_inSp"}) {}
};

class VinegarInShop final : public ShelfItem {
public:
    VinegarInShop() : ShelfItem({.message = "Vinegar PICKED", .eventName = "bbqSauce_inSp"}) {}
};

class BBQSauceInShop final : public ShelfItem {
public:
    BBQSauceInShop() : ShelfItem({.message = "BBQ Sauce PICKED", .eventName = "bbqSauce_inSp"}) {}
};

}  // namespace ember
