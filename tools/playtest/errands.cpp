/*
 * Strings the scripted player's taps, walks and button presses into whole errands, from launching
 * the game to the results after the day. The functions keep no state of their own: they read the
 * game's singletons to decide what to do and act through the Player they are given. LaunchToMenu
 * comes first, then PressPlay, whose wait for the game scene the shopping, menu and serving
 * errands depend on. FollowTutorial maps the game's step counter to single actions and shares Pay,
 * BringBoxHome and ChooseDish with normal play. An errand that gets stuck ends in a
 * PlaytestFailure, which names the errand wherever a Goal is alive.
 */
#include "playtest/errands.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/business/cash.h"
#include "game/business/customer_manager.h"
#include "game/business/shelf_items/shelf_items.h"
#include "game/business/shops/shop.h"
#include "game/business/shops/shop_cash_counter.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/settings.h"
#include "game/interface/cut_scene_manager.h"
#include "game/interface/main_menu.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/items/box.h"
#include "game/kitchen/items/tray.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/indicator.h"
#include "game/localization/localization_manager.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace ember {
namespace {

// Seconds.
constexpr float kSettleTime = 0.5f;
// Waits count the session's frames, not the wall clock, so this is five seconds of game time.
constexpr float kLoadPatience = 5;
constexpr float kShotPatience = 20;
constexpr float kBetweenShelfTaps = 0.3f;

Box& GroceryBox() {
    return *KitchenInventory::instance->boxRefrence;
}

// The first shelf in the scene with this id. The id must be on sale somewhere, since the result of
// the search is used unchecked.
ShelfItem& ShelfOf(int itemId) {
    const std::vector<ShelfItem*> shelves = App().GetScene().FindAll<ShelfItem>();
    return **std::ranges::find(shelves, itemId, [](const ShelfItem* shelf) { return shelf->itemProps->id; });
}

// Matches by the shop's address, so it needs the Shop object itself and not a copy. The shop must
// have a till.
SceneObject& TillOf(const Shop& shop) {
    const auto tills = App().GetScene().FindAll<ShopCashCounter>();
    return (*std::ranges::find(tills, &shop, [](const ShopCashCounter* till) { return till->shop.Get(); }))->Object();
}

// Expects goods in the cart already. Tapping the till is what brings up the cart panel, so that is
// skipped when the panel is showing. A cart that still holds goods after the press means that the
// purchase did not go through.
void Pay(Player& player, const Shop& shop) {
    if (!UIController::instance->cartPanel->IsShown()) player.Tap(TillOf(shop));
    player.Shot("cart");
    player.Press("Pay");
    player.Require(shop.cartItems.empty(), "to have the cash for the cart");
}

void DoTutorialStep(Player& player, int step) {
    const ShelfItem& meat = ShelfOf(ItemId::meat);
    // Holds its own copy of the step and compares it with the live counter. The walks below
    // therefore end as soon as the game moves on, even short of their destination.
    const auto stepDone = [step] { return TutorialManager::instance->instructionCounter != step; };
    switch (step) {
        case TutorialStep::leaveHome: return player.WalkTo(player.Find("butcher_doorstep").Position(), stepDone);
        case TutorialStep::lookAround:
            player.LookAt(player.Find("butcher_sign").Get<Collider>().WorldCenter());
            // Looking at the sign may already have advanced the counter. If so, walking on would
            // be acting for a step that is over.
            if (stepDone()) return;
            [[fallthrough]];  // The sign is out of sight; coming to the door does as well.
        case TutorialStep::enterShop: return player.WalkTo(player.Find("stand_meat").Position(), stepDone);
        case TutorialStep::aimAtMeat: return player.AimAt(meat.Object());
        case TutorialStep::takeMeat: return player.Tap(meat.Object());
        case TutorialStep::aimAtTill: return player.AimAt(TillOf(*meat.shop));
        case TutorialStep::tapTill: return player.Tap(TillOf(*meat.shop));
        case TutorialStep::pickUpBox:
            // A box still in the kitchen at this step is taken to mean that the meat has not been
            // paid for. With an empty cart the meat has to be picked again first, and an open
            // panel would be in the way of that.
            if (GroceryBox().inKitchen && meat.shop->cartItems.empty()) {
                // The cart was left behind by a quit.
                if (player.CanPress("Close")) player.Press("Close");
                player.Tap(meat.Object());
            }
            // Checked apart from the cart, because goods may still be waiting in it. When the box
            // is no longer in the kitchen, paying is skipped and only the pick-up remains.
            if (GroceryBox().inKitchen) Pay(player, *meat.shop);
            return player.Tap(GroceryBox().Object());
        case TutorialStep::placeBox: return BringBoxHome(player);
        case TutorialStep::openRecipeBook: return player.Press("RecipeBook");
        case TutorialStep::chooseDish: return ChooseDish(player, Dish::kebab);
        default: return player.Press("TutorialNext");
    }
}

}  // namespace

// The consent form and the language panel are answered only if they show, so it serves first and
// later launches alike. CanPress does not wait, which is why the settling time comes before it.
void LaunchToMenu(Player& player, int language) {
    const Player::Goal goal(player, "reach the menu");
    // Forgets fingers held down in an earlier run. Otherwise Turn would go on moving a touch that
    // the newly launched game never saw begin.
    player.fingers = {};
    player.session.Launch();
    player.Wait(kSettleTime);
    if (const char* answer = player.acceptsAdverts ? "ConsentAccept" : "ConsentDecline"; player.CanPress(answer)) {
        player.Shot("consent");
        player.Press(answer);
    }
    if (MainMenu::instance->selectLanguagePanel->IsShown()) {
        player.Press("Language", language);
        player.Shot("languages");
        player.Press("Continue");
    }
    player.Wait(kSettleTime);
}

// The controller is tested first, so the other singletons are not looked at until it exists. The
// scene counts as up only once its texts are no longer being updated.
void WaitForGame(Player& player) {
    const auto isUp = [] {
        return GameController::instance && UIController::instance->gameplayPanel->IsActive() &&
               !LocalizationManager::instance->isUpdatingTexts;
    };
    player.WaitUntil(isUp, kLoadPatience, "the game scene");
    player.Wait(kSettleTime);
}

void PressPlay(Player& player) {
    player.Press("Play");
    WaitForGame(player);
}

void WatchIntro(Player& player) {
    const Player::Goal goal(player, "watch the intro");
    const CutSceneManager& intro = *CutSceneManager::instance;
    while (true) {
        // Wakes for either of two reasons, the intro's end or a panel ready for a tap, so the next
        // line has to find out which it was.
        player.WaitUntil([&] { return !intro.isPlayingScene || intro.cutSceneTapPanel->interactable; }, kShotPatience,
                         "the next shot");
        if (!intro.isPlayingScene) return;
        player.Shot("intro");
        player.Press("IntroTap");
    }
}

void FollowTutorial(Player& player, int untilStep) {
    // A reference to the game's live counter, whereas `before` in the loop is a copy. The
    // comparisons below rely on that difference.
    const int& step = TutorialManager::instance->instructionCounter;
    while (step < untilStep) {
        const int before = step;
        const Player::Goal goal(player, "pass tutorial step " + std::to_string(step));
        player.Shot("tutorial_" + std::to_string(step));
        // Taking the picture lets some frames pass, in which the step may complete by itself.
        // Acting then would carry out a step that is already over.
        if (step == before) DoTutorialStep(player, step);
        player.Require(step > before, "the step to be completed");
    }
}

// Goods without an entry in the inventory count as zero.
int StockOf(int itemId) {
    const int* count = KitchenInventory::instance->kitchenBuyableItems.Find(itemId);
    return count ? *count : 0;
}

// Goes shop by shop, starting with that of the first item left. With goods A and C from one shop
// and B from another, the list A, B, C gives taps on A and C, a payment, then B and a second
// payment. An id listed twice has its shelf tapped twice. An empty list does nothing.
void Buy(Player& player, const std::vector<int>& itemIds) {
    const Player::Goal goal(player, "go shopping");
    std::vector<ShelfItem*> list;
    for (const int id : itemIds) list.push_back(&ShelfOf(id));
    while (!list.empty()) {
        const Shop& shop = *list.front()->shop;
        const auto soldHere = [&](const ShelfItem* shelf) { return shelf->shop == &shop; };
        for (const ShelfItem* shelf : list) {
            if (!soldHere(shelf)) continue;
            player.Tap(shelf->Object());
            player.Wait(kBetweenShelfTaps);
        }
        Pay(player, shop);
        // Removes at least the front item, whose shop this is, so the loop ends.
        std::erase_if(list, soldHere);
    }
}

void BringBoxHome(Player& player) {
    const Player::Goal goal(player, "carry the box home");
    Box& box = GroceryBox();
    if (box.inKitchen) return;
    // The box may be in the hand already, as after the tutorial's pick-up step.
    if (player.Held() != &box) player.Tap(box.Object());
    player.Tap(box.CurrentSpot().Object());
    player.Require(box.inKitchen, "the box to be in the kitchen");
}

void ChooseDish(Player& player, int dish) {
    const Player::Goal goal(player, "choose a dish in the recipe book");
    UIController& ui = *UIController::instance;
    // Panels that come up by themselves could cover the recipe book's buttons. The same call at
    // the end answers those that have come up since.
    player.ClearTheView();
    if (!ui.recipePanel->IsShown()) player.Press("RecipeBook");
    player.Press(*ui.buttons.at(dish).button);
    player.Shot("recipe_book");
    player.Press("AddToMenu");
    player.ClearTheView();
}

void TakeOffMenu(Player& player, int dish) {
    const Player::Goal goal(player, "take a dish off today's menu");
    player.ClearTheView();
    player.Press("TodaysMenu");
    player.Shot("todays_menu");
    const Sprite& picture = GameManager::instance->menuItems.at(dish).itemDisplayImg;
    for (const MenuSlot& slot : UIController::instance->pinedMenuItems) {
        // Slots are matched by the dish's picture, not by an id. If no visible slot shows it, the
        // menu is just closed again.
        if (!slot.object->IsShown() || slot.picture->sprite != picture) continue;
        player.Press(*slot.remove);
        player.Shot("remove_dish");
        player.Press("Confirm");
    }
    player.Press("Close");
}

void OpenStall(Player& player) {
    const Player::Goal goal(player, "open the stall");
    player.Tap(GameController::instance->shopSignRef->Object());
    player.Require(GameController::instance->dayStatus == DayStatus::started, "the day to have started");
}

// The hand must be empty or hold the tray, as whatever is in it gets offered at the table.
void Serve(Player& player, int table) {
    const Player::Goal goal(player, "serve table " + std::to_string(table));
    if (!player.Held()) player.Tap(KitchenInventory::instance->activeTray->trayRef->Object());
    player.Tap(*CustomerManager::instance->tables.at(table).tableTrayIndicater);
}

void CollectCash(Player& player, int table) {
    const Player::Goal goal(player, "collect the cash of table " + std::to_string(table));
    player.Tap(CustomerManager::instance->tables.at(table).tableCash->Object());
    // The rating tip would lie over the rating and keep its button from being pressed.
    player.ClearTheView();
    // Waiting here, and not just in Press, makes the picture show the rating. It also files a
    // failure under Cause::state, where Press would blame the world.
    player.WaitUntil([&] { return player.CanPress("NoThanks"); }, kLoadPatience, "the rating to offer a way out");
    player.Shot("rating");
    player.Press("NoThanks");
}

// The walk stops once the game has ended, which may be before the start is reached. Replay is
// waited for as the sign of the results, but not pressed.
void GoHome(Player& player) {
    const Player::Goal goal(player, "go home");
    player.WalkTo(player.Find("player_start").Position(), [] { return GameController::instance->gameEnded; });
    player.WaitUntil([&] { return player.CanPress("Replay"); }, kLoadPatience, "the results");
    player.Shot("results");
}

}  // namespace ember
