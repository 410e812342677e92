/*
 * Makes a scripted player cook dishes the way a person would, by tapping goods, bowls, machines
 * and spots. A table gives each dish its goods, machine and, if it is grilled, its bowl,
 * seasonings and skewer; CookDish picks the side dish or the grill route from it, and ShoppingList
 * counts purchases from the same rows. Both routes are built from taking a thing into the hand and
 * putting it on its current spot, which changes as the cooking moves on. Steps wait for the game's
 * state, with a limit on each wait, so they must run in the order given.
 */
#include "playtest/cook.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/interactable_objects.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/bowls/bowl_parent.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/items/dish_container.h"
#include "game/kitchen/items/grilled_meats.h"
#include "game/kitchen/items/tray.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/machines/machines.h"
#include "game/kitchen/spots/indicator.h"
#include "playtest/errands.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace ember {
namespace {

// Seconds.
constexpr float kStepPatience = 6;
constexpr float kGrillPatience = 60;
/// Until a customer gets up and a plate comes back.
constexpr float kContainerPatience = 60;

/// Names are those of the kitchen's objects.
struct Method {
    std::vector<int> goods;  ///< What goes on the machine.
    std::string machine;
    std::string bowl = {};  ///< Only for what is grilled.
    std::vector<std::string> seasonings = {};
    std::string skewer = {};
};

// Indexed by dish number, so the rows must stand in the order of the Dish values. A row without a
// bowl is a side dish; one with a bowl but no skewer takes its meat straight from the bowl.
const std::array<Method, Dish::count> kMethods{{
    {{ItemId::meat}, "mincer", "kebab_bowl", {"salt"}, "kebab_skewer"},
    {{ItemId::onion, ItemId::cucumber, ItemId::tomato}, "salad_board"},
    {{ItemId::wheat}, "bread_machine"},
    {{ItemId::orange}, "juicer"},
    {{ItemId::coffeeBeans}, "coffee_machine"},
    {{ItemId::chickenPieces}, "chicken_board", "tikka_bowl", {"paprika", "yogurt", "salt"}, "tikka_skewer"},
    {{ItemId::muttonChops}, "mutton_board", "chops_bowl", {"black_pepper", "turmeric", "salt", "vinegar", "bbq_sauce"}},
}};

KitchenInventory& Kitchen() {
    return *KitchenInventory::instance;
}

/// In the kitchen, or in the hand.
template <class Kind = KitchenItem>
Kind& Thing(std::string_view name) {
    SceneObject* found = Kitchen().Object().TryFind(name);
    // What the player holds hangs under the main camera instead of the kitchen.
    if (!found) found = &GameController::instance->MainCamera->Find(name);
    return found->Get<Kind>();
}

bool IsBought(const KitchenItem& item) {
    // A negative sorting number marks what is not for sale. Marinate takes such a seasoning
    // straight from the kitchen and the others from the stock box.
    return item.itemProps->BuyableItemsSorting >= 0;
}

/// The ids of the seasonings that have to be bought.
std::vector<int> LiquidsOf(const Method& method) {
    std::vector<int> ids;
    for (const std::string& name : method.seasonings) {
        if (IsBought(Thing(name))) ids.push_back(Thing(name).itemProps->id);
    }
    return ids;
}

/// The making of one dish.
class Cook {
public:
    Cook(Player& player, int dish, const CookingStyle& style)
        : player_(player), dish_(dish), method_(kMethods.at(dish)), style_(style) {}

    // The container is put down twice: first to be filled by the machine, then, once its indicator
    // has moved past 0 and the tray is out, on the spot that it has by then.
    void MakeSideDish() {
        PlaceGoods(method_.goods);
        KitchenItem& container = FreeContainer();
        PutOnItsSpot(container);
        if (dish_ == Dish::salad) PutOnItsSpot(Thing("knife"));
        RunMachine();
        WaitFor([&] { return container.currentIndicator > 0 && !container.isInUse; }, "the container to be filled");
        SetOutTray();
        PutOnItsSpot(container);
    }

    void MakeGrilledDish() {
        auto& bowl = Thing<BowlParent>(method_.bowl);
        // A bowl that still has portions from an earlier batch is used up before a new one is
        // made.
        if (!bowl.HasPortions()) Marinate(bowl);
        LightGrill();
        const Ref<GrilledItem> meat = method_.skewer.empty() ? TakeChop(bowl) : LoadSkewer();
        PutDown();

        // Done while the meat is on the grill, so that tray and plate are ready before it is.
        SetOutTray();
        PutOnItsSpot(FreeContainer());
        player_.AimAt(meat->Object());
        const auto isDone = [&] {
            // A given time decides alone, so meat can be taken off early or late: with
            // `grillSeconds` at 2, the wait ends once the cooking time reaches 2, whatever
            // `isKebabCooked` says.
            return style_.grillSeconds ? meat->kebabCookingTime >= *style_.grillSeconds : meat->isKebabCooked;
        };
        player_.WaitUntil(isDone, kGrillPatience, "the meat to be done");
        Show("done");
        PutOnItsSpot(*meat);
        WaitFor([&] { return std::ranges::count(DishesOnTray(), dish_) > 0; }, "the meat to be on its plate");
        Show("plated");
    }

private:
    void Marinate(BowlParent& bowl) {
        PlaceGoods(method_.goods);
        PutOnItsSpot(bowl);
        // Taken but not put down: the board is tapped with the knife in the hand.
        if (dish_ != Dish::kebab) Take(Thing("butcher_knife"));
        RunMachine();
        PutOnItsSpot(bowl);
        for (const std::string& name : method_.seasonings) {
            KitchenItem& seasoning = Thing(name);
            if (IsBought(seasoning)) {
                // Asks for all of the dish's bought seasonings, not just this one, so that a
                // single purchase also covers those still to come.
                if (StockOf(seasoning.itemProps->id) <= 0) Restock(LiquidsOf(method_));
                FetchFromBox(player_, seasoning.itemProps->id);
                Show("hold_" + name);
            } else {
                Take(seasoning);
            }
            player_.Tap(bowl.Object());
            // An empty hand is the sign that the bowl accepted the seasoning.
            player_.Require(!player_.Held(), "the bowl to take the " + name);
            Show("add_" + name, 1);
        }
        WaitFor([&] { return bowl.HasPortions(); }, "the marinade");
        Show("marinated");
    }

    void LightGrill() {
        // A burning grill needs no more coal, so later dishes skip the purchase.
        if (Kitchen().isCoalFired) return;
        PlaceGoods({ItemId::coal});
        WaitFor([] { return Kitchen().isCoalFired; }, "the grill to light");
    }

    GrilledItem& LoadSkewer() {
        GrilledItem& skewer = FreeSkewer();
        // The stage names where the skewer goes next, so `grill` means that it already carries
        // meat. Being ready as well as held is required before it can be put down.
        const auto isLoaded = [&] {
            return skewer.IsHeld() && skewer.IsReady() && skewer.currentIndicator == GrillStage::grill;
        };
        if (!skewer.IsHeld()) Take(skewer);
        // Put on its spot empty, the skewer is loaded there and returns to the hand. One that is
        // already loaded stays where it is.
        if (!isLoaded()) PutDown();
        WaitFor(isLoaded, "the skewer to be loaded");
        Show("loaded");
        return skewer;
    }

    /// The one in the hand, or else one that is not on the grill. Earlier play may have left one at its bowl, from
    /// which it comes back into the hand by itself once it is loaded.
    GrilledItem& FreeSkewer() {
        // A skewer that is just being loaded has to finish first, or the checks below would see a
        // state that is about to change.
        WaitForTheKitchen(player_);
        std::vector<GrilledItem*> skewers;
        for (const char* number : {"_0", "_1"}) skewers.push_back(&Thing<GrilledItem>(method_.skewer + number));
        if (const auto held = std::ranges::find_if(skewers, &GrilledItem::IsHeld); held != skewers.end()) return **held;
        const auto free = std::ranges::find_if(
            skewers, [](const GrilledItem* skewer) { return skewer->currentIndicator != GrillStage::plate; });
        player_.Require(free != skewers.end(), "a skewer that is not on the grill");
        return **free;
    }

    /// One from the bowl if it has any left, or else one that earlier play has taken out and left lying.
    GrilledItem& TakeChop(const BowlParent& bowl) {
        std::vector<MuttonChops*> chops = App().GetScene().FindAll<MuttonChops>();
        // Drops the chops still in a box, those whose next place is not the grill, and hidden
        // ones.
        std::erase_if(chops, [](const MuttonChops* chop) {
            return chop->isInBox || chop->currentIndicator != GrillStage::grill || !chop->Object().IsShown();
        });
        const SceneObject& inBowl = bowl.Object().Find("chops");
        // Moves the chops in the bowl to the front and otherwise keeps the order: {loose, in bowl}
        // becomes {in bowl, loose}, so `front` picks a loose one only when the bowl has none.
        std::ranges::stable_partition(chops, [&](const MuttonChops* chop) { return chop->Object().IsWithin(inBowl); });
        player_.Require(!chops.empty(), "a chop from the bowl");
        Take(*chops.front());
        return *chops.front();
    }

    // Everything is bought up front, then carried one by one, as the hand must be empty again
    // before the next is fetched.
    void PlaceGoods(const std::vector<int>& ids) {
        Restock(ids);
        for (const int id : ids) {
            FetchFromBox(player_, id);
            PutDown();
        }
    }

    /// Buys those that are out of stock.
    void Restock(std::vector<int> ids) {
        // One left in stock is enough for an id to be dropped from the list.
        std::erase_if(ids, [](int id) { return StockOf(id) > 0; });
        Buy(player_, ids);
        BringBoxHome(player_);
    }

    void RunMachine() {
        const SceneObject& machine = player_.Find(method_.machine);
        player_.Tap(machine);
        const auto& tappable = machine.Get<InteractableObjects>();
        // A running machine is kept from the aim. Without this check, a tap that started nothing
        // would pass the wait below at once, as the machine would still be on offer.
        player_.Require(tappable.IsKeptFromAim(), "the " + method_.machine + " to run");
        Show("run", 1);
        WaitFor([&] { return tappable.IsOffered(); }, "the machine to stop");
        Show("ran");
    }

    void SetOutTray() {
        if (!Kitchen().isTrayPlaced) PutOnItsSpot(*Kitchen().activeTray->trayRef);
    }

    /// One of the dish's containers that has not been put anywhere, nor gone to a table.
    KitchenItem& FreeContainer() {
        const std::vector<DishContainer*> all = App().GetScene().FindAll<DishContainer>();
        const auto isFree = [this](const DishContainer* container) {
            return container->itemProps->menuItemsId == dish_ && !container->isPlacedRight &&
                   container->Object().Parent() == &Kitchen().Object();
        };
        // The containers are collected once, but their state is tested anew during the wait, since
        // one may come back from a table meanwhile. A container that has gone to a table no longer
        // has the kitchen as its parent.
        player_.WaitUntil([&] { return std::ranges::any_of(all, isFree); }, kContainerPatience, "a free container");
        return **std::ranges::find_if(all, isFree);
    }

    void Take(const KitchenItem& item) {
        player_.Tap(item.Object());
        player_.Require(item.IsHeld(), item.Object().name + " to be in the hand");
        // When the spot is shown, the picture is left to PutDown, which takes one as it aims
        // there.
        if (!item.CurrentSpot().Object().IsShown()) Show("hold_" + item.Object().name);
    }

    void PutDown() {
        // Needs something in the hand. The reference is taken before the tap because the hand may
        // be empty afterwards, while the name is still wanted for the last picture.
        const InteractableObjects& item = *player_.Held();
        player_.AimAt(item.CurrentSpot().Object());
        Show("bring_" + item.Object().name);
        player_.Tap(item.CurrentSpot().Object());
        Show("put_" + item.Object().name);
    }

    void PutOnItsSpot(const KitchenItem& item) {
        Take(item);
        PutDown();
    }

    void WaitFor(const std::function<bool()>& done, const std::string& what) {
        player_.WaitUntil(done, kStepPatience, what);
    }

    void Show(const std::string& step, float afterSeconds = 0) {
        // Without pictures the pause is skipped too, so plain cooking spends no game time here.
        if (!style_.showsEachStep) return;
        player_.Wait(afterSeconds);
        player_.session.Shot(method_.machine + "_" + step);
    }

    Player& player_;
    int dish_;
    // Refers into kMethods, which outlasts every Cook.
    const Method& method_;
    CookingStyle style_;
};

}  // namespace

void CookDish(Player& player, int dish, const CookingStyle& style) {
    const Player::Goal goal(player, "cook " + GameManager::instance->menuItems.at(dish).itemName);
    Cook cook(player, dish, style);
    if (kMethods.at(dish).bowl.empty()) {
        cook.MakeSideDish();
    } else {
        cook.MakeGrilledDish();
    }
}

void CookOrder(Player& player, const std::vector<int>& dishes) {
    // A copy: the list may be a customer's, who may leave meanwhile.
    for (const int dish : std::vector(dishes)) {
        // The tray is looked at again before each dish, so one that is already there is not
        // cooked, and a dish listed twice is cooked once.
        if (std::ranges::count(DishesOnTray(), dish) == 0) CookDish(player, dish);
    }
}

std::vector<int> ShoppingList(const std::vector<int>& dishes) {
    std::map<int, int> needed;
    for (int dish = 0; dish < Dish::count; ++dish) {
        const Method& method = kMethods[dish];
        auto batches = static_cast<int>(std::ranges::count(dishes, dish));
        if (batches > 0 && !method.bowl.empty()) {
            // Set rather than added, as one coal serves all the grilled dishes.
            if (!Kitchen().isCoalFired) needed[ItemId::coal] = 1;
            const int portions = batches - Thing<BowlParent>(method.bowl).PortionsLeft();
            // Rounds up to whole bowls after using what is left. If a bowl held 4 portions, 5
            // orders with 2 left would need 3 more, and (3 + 4 - 1) / 4 = 1 batch; with enough
            // left it comes to 0.
            batches = (std::max(portions, 0) + BowlParent::kPortions - 1) / BowlParent::kPortions;
        }
        for (const int id : method.goods) needed[id] += batches;
        for (const int id : LiquidsOf(method)) needed[id] += batches;
    }
    std::vector<int> list;
    // Lists an id once for each piece missing: 3 needed with 1 in stock puts it in twice. The
    // lower limit of 0 covers a stock larger than the need.
    for (const auto& [id, count] : needed) list.insert(list.end(), std::max(count - StockOf(id), 0), id);
    return list;
}

std::vector<int> DishesOnTray() {
    std::vector<int> dishes;
    for (const auto& [id, dish] : Kitchen().activeTray->trayItems)
        dishes.push_back(dish.itemRef->itemProps->menuItemsId);
    return dishes;
}

void WaitForTheKitchen(Player& player) {
    // Either is kept from the aim meanwhile.
    std::vector<const InteractableObjects*> busy;
    for (const SkewerParent* skewer : App().GetScene().FindAll<SkewerParent>()) busy.push_back(skewer);
    for (const Machines* machine : App().GetScene().FindAll<Machines>()) busy.push_back(machine);
    const auto isBusy = [&](const InteractableObjects* thing) {
        // Hidden things and the one in the hand do not count, as they can be off offer without any
        // work going on; waiting for them could run out the time.
        return thing->Object().IsShown() && thing != player.Held() && !thing->IsOffered();
    };
    player.WaitUntil([&] { return std::ranges::none_of(busy, isBusy); }, kStepPatience,
                     "the kitchen to finish its work");
}

void FetchFromBox(Player& player, int itemId) {
    const GameItems& goods = *GameManager::instance->GetItem(itemId);
    const Player::Goal goal(player, "take " + goods.ObjectName + " from the box");
    player.Tap(Kitchen().boxRefrence->Object());
    player.Require(UIController::instance->kitchenInventoryPanel->IsShown(), "the stock to show");
    const std::vector<StockSlot>& slots = UIController::instance->kitchenInventoryItems;
    // Slots are told apart by their picture: the one whose sprite is the goods' icon is pressed.
    const auto slot = std::ranges::find(slots, goods.icon, [](const StockSlot& each) { return each.icon->sprite; });
    player.Require(slot != slots.end(), "it to be in stock");
    player.Press(*slot->button);
    // Being held is not enough, as callers go on to use the thing at once; it must also be ready.
    player.WaitUntil([&] { return player.Held() && player.Held()->IsReady(); }, kStepPatience, "it to reach the hand");
}

}  // namespace ember
