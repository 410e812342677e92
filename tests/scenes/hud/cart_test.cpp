/*
 * Fills the butcher's cart, pays through the panel's buttons, and checks the bill, the cash and
 * the stock. Goods go from AddToCart into the shop, CheckOut lists them in the panel, and Pay
 * settles them or offers videos when cash is short. Further tests cover panels that overlap the
 * cart, a video that outlives its scene, and the panel that hands out stock.
 */
#include "game/business/shops/shop.h"
#include "game/core/game_controller.h"
#include "game/core/interactable_objects.h"
#include "game/interface/tutorial_manager.h"
#include "game/kitchen/kitchen_inventory.h"
#include "scenes/catalogue.h"
#include "scenes/hud/hud_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

class CartTest : public HudTest {
protected:
    static Shop& Butcher() { return *App().GetScene().FindAll<ButcherShop>().at(0); }

    // An empty list adds nothing and opens the cart with what the shop still holds.
    void CheckOut(std::initializer_list<int> goods) {
        for (const int id : goods) Butcher().AddToCart(id);
        Butcher().CheckOut();
        player.Step();
    }

    /// Has 10, and is asked to pay 80.
    void FallShort() {
        player.acceptsAdverts = true;
        StartGame({.player = {.cash = 10}});
        CheckOut({ItemId::meat, ItemId::meat, ItemId::meat, ItemId::meat});
    }
};

TEST_F(CartTest, MinusLowersTheBillAndExactCashPaysIt) {
    StartGame({.player = {.cash = 40}});
    CheckOut({ItemId::meat, ItemId::chickenPieces, ItemId::meat, ItemId::meat});
    const CartRow& meat = Ui().cartItems[0];
    const CartRow& chicken = Ui().cartItems[1];
    // Three meat at 20 and one chicken at 28 make 88. Equal goods share a row, so the third row
    // stays hidden.
    EXPECT_EQ(Ui().cartTotalPriceTxt->Text(), "88");
    EXPECT_FALSE(Ui().cartItems[2].object->IsShown());

    player.Press(*meat.minus);
    player.Press(*chicken.minus);
    EXPECT_EQ(meat.count->Text(), "2");
    EXPECT_EQ(meat.lineTotal->Text(), "40");
    // The chicken is down to zero, and its count cannot go lower.
    EXPECT_FALSE(chicken.minus->interactable);

    player.Press("Close");
    CheckOut({});  // The shop has kept the lowered counts.
    EXPECT_EQ(Ui().cartTotalPriceTxt->Text(), "40");
    player.Press("Pay");
    EXPECT_EQ(Record().cash, 0);
    EXPECT_EQ(StockOf(ItemId::meat), 2);
    EXPECT_EQ(StockOf(ItemId::chickenPieces), 0);
    EXPECT_EQ(KitchenInventory::instance->GetTotalExpense(), 40);
    EXPECT_EQ(Ui().cashAnim->Text(), "-40");
    // The record has changed already, but the label is given time to reach the new sum.
    player.Wait(1.1f);
    EXPECT_EQ(Ui().cashText->Text(), "0");

    // Payment emptied the cart. Pay now merely closes the panel, without a second purchase report.
    CheckOut({});
    EXPECT_TRUE(Ui().cartNoItemText->IsShown());
    player.Press("Pay");
    EXPECT_FALSE(Ui().cartPanel->IsShown());
    EXPECT_EQ(TimesReported("P_Butcher"), 1);
}

TEST_F(CartTest, OnlyWhatWasListedIsPaidForAndDelivered) {
    StartGame({.player = {.cash = 100}});
    constexpr int kUnknown = 40;
    CheckOut({kUnknown, ItemId::onion, ItemId::cucumber, ItemId::tomato, ItemId::orange, ItemId::coal, ItemId::wheat,
              ItemId::muttonChops});
    EXPECT_FALSE(player.CanPress("RecipeBook")) << "the panel covers the controls";
    // Added after the panel was filled, so this onion is neither charged nor delivered, and the
    // stock ends at 1, not 2.
    Butcher().AddToCart(ItemId::onion);
    player.Press("Pay");
    EXPECT_EQ(Record().cash, 100 - 24);
    EXPECT_EQ(StockOf(ItemId::onion), 1);
    EXPECT_EQ(StockOf(ItemId::wheat), 1);
    EXPECT_EQ(StockOf(ItemId::muttonChops), 0);
    EXPECT_EQ(StockOf(kUnknown), 0);
}

// The opening bill of 80 against 10 in cash leaves 70 to find, which is two videos of 35. Lowering
// the bill to 20 first changes neither number. Cash goes from 10 to 45 to 80, and paying 20 leaves
// 60.
TEST_F(CartTest, VideosMakeUpTheShortfallOnTheOpeningTotal) {
    FallShort();
    for (int press = 0; press < 3; ++press) player.Press("Minus");
    player.Press("Pay");
    EXPECT_EQ(Ui().cartRVBtn->Text(), "Watch Ad (2)");
    EXPECT_FALSE(player.CanPress("Close"));
    player.Wait(2.1f);
    player.Press("Close");
    EXPECT_TRUE(Ui().cartPanel->IsShown());

    player.Press("Pay");
    player.WatchVideo("WatchAd");
    EXPECT_EQ(Ui().cashText->Text(), "45");
    EXPECT_EQ(Ui().cartRVBtn->Text(), "Watch Ad (1)");
    EXPECT_TRUE(IsShown(*Ui().rewardResponseText));

    player.Wait(1);
    // A video broken off early pays nothing, so the cash stays at 45.
    player.Press("WatchAd");  // Closed before its end.
    player.WaitUntil([this] { return TimesReported("failRVAd_UI") == 1; }, 2, "the refusal");
    EXPECT_EQ(Record().cash, 45);

    player.Wait(1);
    player.WatchVideo("WatchAd");
    EXPECT_FALSE(Ui().cartNoCashPanel->IsShown());
    player.Press("Pay");
    EXPECT_EQ(Record().cash, 60);
}

TEST_F(CartTest, APanelOverTheCartTakesAwayItsTitleAndCloseButton) {
    FallShort();
    const SceneObject& title = Ui().cartPanel->Find("Title");
    const SceneObject& close = Ui().cartPanel->Find("Close").Find("Face");
    // One from the same layer, and one from the tutorial's, which lies over all panels.
    for (SceneObject* cover : {&*Ui().cartNoCashPanel, &*TutorialManager::instance->ratingPanelTutorial}) {
        SCOPED_TRACE(cover->name);
        cover->SetActive(true);
        player.Step();
        EXPECT_FALSE(title.IsShown() || close.IsShown());
        cover->SetActive(false);
        player.Step();
        EXPECT_TRUE(title.IsShown() && close.IsShown());
    }
}

TEST_F(CartTest, AVideoThatOutlastsTheSceneStillPays) {
    FallShort();
    player.Press("Pay");
    player.Wait(1);
    // This Ref turns false once its object is destroyed, which proves below that the controller
    // that asked for the video is gone before the reward arrives.
    const Ref<UIController> gone = Ui();
    // The advert has to stay open across the scene change, so the player must not close it by
    // itself.
    player.closesAdverts = false;
    TapAt(CenterOf(player.Find("WatchAd")));
    App().LoadScene(SceneId::menu);
    player.Wait(6);
    ASSERT_FALSE(gone);
    player.Press("AdvertClose");
    player.Wait(0.5f);
    EXPECT_EQ(Record().cash, 45);
}

TEST_F(CartTest, TheStockPanelHandsOutWhatIsLeft) {
    // Good 18 has none left and keeps a disabled slot. Good 40 gets no slot, so good 1 with its
    // two pieces comes second and the third slot is hidden.
    StartGame({.kitchen = {R"({"18":0,"40":3,"1":2})"}});
    Ui().OnUpdateKitchenInventory(KitchenInventory::instance->kitchenBuyableItems);
    const std::vector<StockSlot>& slots = Ui().kitchenInventoryItems;
    EXPECT_EQ(TextOf(*slots[0].name), "ONION");
    EXPECT_FALSE(slots[0].button->interactable);
    EXPECT_EQ(slots[1].count->Text(), "2");
    EXPECT_FALSE(IsShown(*slots[2].button));

    player.Press(*slots[1].button);
    player.Wait(1);
    EXPECT_FALSE(Ui().kitchenInventoryPanel->IsShown());
    // The object in hand is found by the item's BuyableItemsSorting, not by its id.
    EXPECT_EQ(player.Held(), GameController::instance->ShopBuyItems.at(Item("meat").BuyableItemsSorting).Get());
}

}  // namespace
}  // namespace ember
