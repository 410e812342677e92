/*
 * Plays the cooking stations through a simulated player and checks what ends up in the hand, in
 * the stock, on the message line and in the scene. A test sets goods out, taps a station, lets
 * game time pass and looks again, so the order of the calls and the seconds between them are part
 * of what is tested. The bowl tests keep references to flags inside the bowls, so a table made at
 * the start reports the state of the moment it is read.
 */
#include <array>
#include <map>

#include "engine/physics/rigid_body.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/glow.h"
#include "game/kitchen/kitchen_test.h"

namespace ember {
namespace {

using Stations = KitchenTest;

TEST_F(Stations, AMachineNamesTheFirstThingMissingAndUsesUpOneUnitARun) {
    EXPECT_EQ(Tap("mincer"), "Please Place, Meat is Missing!");
    Place({"meat", "kebab_bowl"});
    Tap("kebab_bowl");
    EXPECT_EQ(Tap("mincer"), "Please Place, Kebab Bowl is Missing!");
    // Nine is also the starting count (the relaunch test takes 10 away and reads -1), so laying
    // meat out and being refused cost nothing. The run below makes it 8.
    EXPECT_EQ(StockOf(ItemId::meat), 9);

    PutDown();
    // The run is still going after 2.9 seconds and over after 3.1, so the checks on either side of
    // the short wait bracket its end. The stock is charged before that end, and meanwhile neither
    // the machine nor the bowl can be aimed at.
    Tap("mincer", 2.9f);
    EXPECT_EQ(StockOf(ItemId::meat), 8);
    EXPECT_FALSE(CanAimAt("mincer") || CanAimAt("kebab_bowl"));
    player.Wait(0.2f);
    EXPECT_FALSE(IsShown("meat"));
    EXPECT_EQ(Find("mince").LocalScale(), Vec3(1));

    Place({"meat"});
    EXPECT_EQ(Tap("mincer"), "Please Place, Kebab Bowl is Missing!") << "a bowl counts for one run only";
    // Refused taps are not reported as runs: one of the four taps on the mincer worked. The bowl
    // was set down once by Place and once by PutDown.
    EXPECT_EQ(TimesReported("MinceMachine"), 1);
    EXPECT_EQ(TimesReported("Meat_Picked"), 2);
    EXPECT_EQ(TimesReported("KebabBowl_Placed"), 2);
}

TEST_F(Stations, WhatIsInUseIsNotHandedOutAgain) {
    // Asks for the goods while they are in use, when the hand must stay empty, and again after the
    // wait, when they must come. ASSERT_EQ leaves only this lambda, so after a failure the test
    // goes on with the goods that follow.
    const auto expectKeptFor = [this](const char* goods, float seconds) {
        HandOut(goods);
        EXPECT_EQ(InHand(), "") << goods;
        player.Wait(seconds);
        HandOut(goods);
        ASSERT_EQ(InHand(), goods);
        Throw();
    };
    Place({"coal_bag"});
    expectKeptFor("coal_bag", 1);
    EXPECT_TRUE(Kitchen().isCoalFired);

    Place({"orange", "glass_0"});
    Tap("juicer");
    expectKeptFor("orange", 2);

    Place({"chicken_pieces", "tikka_bowl"});
    Tap("butcher_knife");
    Tap("chicken_board");
    EXPECT_FALSE(IsShown("chicken_pieces"));
    expectKeptFor("chicken_pieces", 2);
}

TEST_F(Stations, ADrinkCannotBeTakenUntilItIsFull) {
    Place({"tray_0"});
    for (const auto& [goods, cup, machine, traySpot] :
         {std::array{"orange", "glass_0", "juicer", "glass_spot_1"},
          std::array{"coffee_beans", "mug_0", "coffee_machine", "mug_spot_1"}}) {
        Place({goods, cup});
        // The first tap on the cup comes after 3.05 seconds and is refused; the second, at 3.15,
        // succeeds. The pair pins the moment of filling to a tenth of a second.
        Tap(machine, 3.05f);
        Tap(cup, 0.1f);
        EXPECT_EQ(InHand(), "");
        Tap(cup);
        EXPECT_TRUE(IsShown(traySpot));
        PutDown();
    }
}

TEST_F(Stations, TheKnivesEndOnTheirRacks) {
    const Vec3 knifeRack = Find("knife").Position();
    Place({"onion", "cucumber", "tomato", "salad_plate_0", "knife"});
    Tap("salad_board", 2.5f);
    EXPECT_FALSE(CanAimAt("knife"));
    player.Wait(kMotion);
    EXPECT_LT(glm::distance(Find("knife").Position(), knifeRack), 1e-4f);
    EXPECT_TRUE(CanAimAt("knife"));

    const Vec3 cleaverRack = Find("butcher_knife").Position();
    Place({"raw_chop", "chops_bowl"});
    EXPECT_EQ(Tap("mutton_board"), "Pick Butcher's Knife to cut");
    // Only 0.1 seconds pass before the board is tapped, so the cut can begin while the cleaver is
    // still on its way to the hand.
    Tap("butcher_knife", 0.1f);
    Tap("mutton_board", 1);
    EXPECT_EQ(InHand(), "");
    EXPECT_LT(glm::distance(Find("butcher_knife").Position(), cleaverRack), 1e-4f) << "even after a hasty cut";
}

TEST_F(Stations, FreshDoughIsNotBakedAlready) {
    Place({"dough", "bread_plate_0"});
    Tap("bread_machine");
    // The loaf is a child of the dough and shows as soon as the machine is tapped, so it must be
    // hidden again before dough is next handed out.
    EXPECT_TRUE(Find("dough").Find("bread").IsShown());
    player.Wait(kRun);
    HandOut("dough");
    EXPECT_EQ(InHand(), "dough");
    EXPECT_FALSE(Find("dough").Find("bread").IsShown());
}

TEST_F(Stations, FreshChickenIsNotRedAlready) {
    const SceneObject& piece = Get<Bowl2>("tikka_bowl").MeatPieces->Child(0);
    const Color fresh = GlowOf(piece);
    FillAtBoard("chicken_pieces", "tikka_bowl", "chicken_board");
    Season("tikka_bowl", {"yogurt", "salt", "paprika"});
    player.Wait(4);
    EXPECT_EQ(Message(), "Tikka is ready to cook");
    EXPECT_EQ(GlowOf(piece), kRedGlow);
    // Uses the tikka up portion by portion to empty the bowl. The same child is looked at after
    // the refill, so a glow left from the first marinade would show.
    for (int portion = 0; portion < BowlParent::kPortions; ++portion) Get<Bowl2>("tikka_bowl").ConsumeMinceMeat();
    player.Wait(2);

    FillAtBoard("chicken_pieces", "tikka_bowl", "chicken_board");
    EXPECT_TRUE(piece.IsShown());
    EXPECT_EQ(GlowOf(piece), fresh);
}

TEST_F(Stations, BowlsRefuseWhatDoesNotBelongInThem) {
    // Offers one seasoning and returns the bowl's message. A refusal leaves the seasoning in the
    // hand, and the throw clears it for the next offer. An empty answer is a refusal as well, one
    // without words.
    const auto answer = [this](const char* bowl, const char* seasoning) {
        HandOut(seasoning);
        const std::string message = Tap(bowl);
        EXPECT_EQ(InHand(), seasoning);
        Throw();
        return message;
    };
    EXPECT_EQ(answer("kebab_bowl", "salt"), "First Add Meat");
    EXPECT_EQ(answer("kebab_bowl", "paprika"), "");
    EXPECT_EQ(answer("kebab_bowl", "yogurt"), "ITEM ALREADY PICKED");
    EXPECT_EQ(answer("tikka_bowl", "yogurt"), "First Add Meat");
    EXPECT_EQ(answer("tikka_bowl", "vinegar"), "");
    EXPECT_EQ(answer("tikka_bowl", "onion"), "ITEM ALREADY PICKED");
    EXPECT_EQ(answer("chops_bowl", "yogurt"), "Not this dish ingridient!");
    EXPECT_EQ(answer("chops_bowl", "paprika"), "Not this dish Spices!");

    FillAtBoard("raw_chop", "chops_bowl", "mutton_board");
    Season("chops_bowl", {"vinegar"});
    player.Wait(2);
    EXPECT_EQ(answer("chops_bowl", "vinegar"), "");
    // Only the pour that went in is charged: vinegar goes from 9 to 8 though it was refused twice
    // besides, and yogurt stays at 9 after three refusals.
    EXPECT_EQ(StockOf(ItemId::vinegar), 8);
    EXPECT_EQ(StockOf(ItemId::yogurt), 9);
}

TEST_F(Stations, ABowlThatWasThrownTakesNothingPouredUntilItIsBackOnItsSpot) {
    constexpr float kRoll = 6;  // Seconds.
    const auto& tikka = Get<Bowl2>("tikka_bowl");
    const auto& chops = Get<Bowl3>("chops_bowl");
    struct Pour {
        const char* pourer;
        // Refers to the flag inside the bowl, so the table can be built before anything is poured
        // and still read the state after it.
        const bool& isIn;
    };
    const struct {
        const char* bowl;
        const char* meat;
        const char* board;
        float heading;  ///< Degrees: the throw that makes it land so.
        float upright;  ///< The upward part of the bowl's up once it lies still: 0 on its side, -1 upside down.
        std::array<Pour, 3> pours;
        int liquid;
    } cases[] = {
        {"tikka_bowl",
         "chicken_pieces",
         "chicken_board",
         317.5f,
         0,
         {{{"salt", tikka.isSaltMixed}, {"paprika", tikka.isPaprikaMixed}, {"yogurt", tikka.isYougurtMixed}}},
         ItemId::yogurt},
        {"chops_bowl",
         "raw_chop",
         "mutton_board",
         322.5f,
         -1,
         {{{"salt", chops.isSaltMixed}, {"turmeric", chops.isTurmericMixed}, {"vinegar", chops.isVinegarMixed}}},
         ItemId::vinegar},
    };
    const auto stock = [] {
        std::map<int, int> counts;
        for (const auto& [id, count] : Kitchen().kitchenBuyableItems) counts[id] = count;
        return counts;
    };
    for (const auto& [bowl, meat, board, heading, upright, pours, liquid] : cases) {
        SCOPED_TRACE(bowl);
        FillAtBoard(meat, bowl, board);
        Tap(bowl);
        ThrowToward(heading);
        const auto& body = Get<RigidBody>(bowl);
        player.WaitUntil([&body] { return body.IsAtRest(); }, kRoll, "the bowl to come to rest");
        // The y part of the turned up vector is 1 for a standing bowl. The test stops if the
        // landing is another one, since the refusals below are about a fallen bowl.
        ASSERT_NEAR((Find(bowl).Rotation() * kUp).y, upright, 0.1f) << "it must lie on its side or upside down";

        const std::map<int, int> before = stock();
        for (const auto& [pourer, isIn] : pours) {
            Take(pourer);
            EXPECT_EQ(Tap(bowl, kRun), "First Place Bowl") << pourer;
            EXPECT_FALSE(isIn) << pourer;
            ASSERT_EQ(InHand(), pourer);
            ThrowToward(heading + 180);  // Away from the bowl.
        }
        EXPECT_EQ(stock(), before);

        Tap(bowl);
        PutDown();
        for (const auto& [pourer, isIn] : pours) {
            Take(pourer);
            Tap(bowl, kRun);
            EXPECT_EQ(InHand(), "") << pourer;
            EXPECT_TRUE(isIn) << pourer;
        }
        std::map<int, int> poured = before;
        // Of the three pours only the liquid costs stock, for example yogurt from 9 to 8; the
        // other two are not counted down.
        --poured[liquid];
        EXPECT_EQ(stock(), poured);
    }
}

TEST_F(Stations, ABowlTakesNothingElseAndStaysOnItsSpotUntilWhatPoursIntoItHasGone) {
    FillAtBoard("chicken_pieces", "tikka_bowl", "chicken_board");
    Season("tikka_bowl", {"yogurt"});
    FillAtBoard("raw_chop", "chops_bowl", "mutton_board");
    const auto& tikka = Get<Bowl2>("tikka_bowl");
    const auto& chops = Get<Bowl3>("chops_bowl");
    struct Pour {
        const char* pourer;
        const bool& isIn;
        const char* gone;  ///< The message by the time that the bowl can be tapped again.
    };
    const struct {
        const char* bowl;
        Pour first, second;
    } cases[] = {
        // Paprika is the tikka's last: the mix follows the shake at once, and keeps the bowl for itself.
        {"tikka_bowl",
         {"salt", tikka.isSaltMixed, "Salt Added"},
         {"paprika", tikka.isPaprikaMixed, "Tikka is ready to cook"}},
        {"chops_bowl",
         {"vinegar", chops.isVinegarMixed, "Vinegar Added"},
         {"turmeric", chops.isTurmericMixed, "Turmeric Added"}},
    };
    for (const auto& [bowl, first, second] : cases) {
        SCOPED_TRACE(bowl);
        const Vec3 spot = Find(bowl).Position();
        Take(first.pourer);
        // A wait of zero keeps the pour at its very beginning, where a press with an empty hand
        // could otherwise lift the bowl.
        Tap(bowl, 0);
        Get(bowl).OnInteract();  // A second press in the same frame, with the hand empty now.
        EXPECT_EQ(InHand(), "");
        player.Wait(kMotion);
        Take(second.pourer);
        EXPECT_FALSE(CanAimAt(bowl)) << "while the " << first.pourer << " pours";

        WaitUntilOffered(bowl);
        EXPECT_EQ(Message(), first.gone);
        EXPECT_TRUE(first.isIn);
        EXPECT_EQ(Find(bowl).Position(), spot);
        ASSERT_EQ(InHand(), second.pourer);
        Tap(bowl);
        EXPECT_EQ(InHand(), "");
        // For the tikka this wait spans the mixing too, so the last message is the one about
        // cooking and not one about paprika.
        WaitUntilOffered(bowl);
        EXPECT_EQ(Message(), second.gone);
        EXPECT_TRUE(second.isIn);
    }
}

TEST_F(Stations, ALiquidReachesItsBowlWhenPouredAndIsGoneASecondLater) {
    FillAtBoard("chicken_pieces", "tikka_bowl", "chicken_board");
    FillAtBoard("raw_chop", "chops_bowl", "mutton_board");
    const auto& tikka = Get<Bowl2>("tikka_bowl");
    const auto& chops = Get<Bowl3>("chops_bowl");
    const struct {
        const char* liquid;
        const char* bowl;
        const bool& isIn;
    } cases[] = {{"yogurt", "tikka_bowl", tikka.isYougurtMixed},
                 {"vinegar", "chops_bowl", chops.isVinegarMixed},
                 {"bbq_sauce", "chops_bowl", chops.isBbqMixed}};
    for (const auto& [liquid, bowl, isIn] : cases) {
        SCOPED_TRACE(liquid);
        Take(liquid);
        // The readings fall 1.45, 1.55, 2.45 and 2.55 seconds after the tap. They place the
        // liquid's arrival near 1.5 seconds and its disappearance about one second later.
        Tap(bowl, 1.45f);
        EXPECT_FALSE(isIn);
        player.Wait(0.1f);
        EXPECT_TRUE(isIn);
        player.Wait(0.9f);
        EXPECT_TRUE(IsShown(liquid));
        player.Wait(0.1f);
        EXPECT_FALSE(IsShown(liquid));
    }
}

TEST_F(Stations, ABowlThatIsLiftedWhileItMixesKeepsItsChops) {
    FillAtBoard("raw_chop", "chops_bowl", "mutton_board");
    // A sauce last: a jar would leave only as the mix shuts the bowl away.
    Season("chops_bowl", {"salt", "turmeric", "black_pepper", "vinegar", "bbq_sauce"});
    WaitUntilOffered("chops_bowl");
    ASSERT_TRUE(Get<Bowl3>("chops_bowl").isBbqMixed);
    // The mix has to be unfinished at this point, or lifting the bowl would no longer interrupt
    // it.
    ASSERT_NE(Get<Bowl3>("chops_bowl").bowl2Status, BowlParent::bowlOptions::readyToCook);
    Tap("chops_bowl", 5);
    EXPECT_FALSE(CanAimAt("chops_bowl") || CanAimAt("chop_0")) << "nothing in the hand may block the aim";
    PutDown();
    EXPECT_TRUE(CanAimAt("chop_0"));
    EXPECT_TRUE(Get<Bowl3>("chops_bowl").HasPortions());
}

TEST_F(Stations, ABowlThatRunsOutInTheHandOffersTheMincersSpot) {
    MarinateKebab();
    // Leaves a single portion, so that one skewer empties the bowl while it is held.
    Get<Bowl>("kebab_bowl").minceMeatKebabCount = 1;
    Place({"kebab_skewer_0"});
    Tap("kebab_bowl", kRun + 2);
    EXPECT_EQ(InHand(), "kebab_bowl");
    EXPECT_FALSE(IsShown("kebab_bowl_spot_1") || CanAimAt("kebab_bowl"));
    EXPECT_TRUE(IsShown("kebab_bowl_spot_0"));
}

TEST_F(Stations, StockAndMenuOutliveARelaunchAndADamagedStockLeavesTheMenu) {
    // Changes are added to the stock: 9 - 10 gives -1 and 9 + 2 gives 11. A negative count is
    // saved as it is and means that there is no meat.
    Kitchen().UpdateKitchenBuyableItems({{ItemId::meat, -10}, {ItemId::coal, 2}});
    EXPECT_TRUE(Kitchen().AddItemToMenu(Dish::bread));
    EXPECT_FALSE(Kitchen().AddItemToMenu(Dish::bread));
    Relaunch();
    EXPECT_EQ(StockOf(ItemId::meat), -1);
    EXPECT_FALSE(Kitchen().isHaveMeatAlready());
    EXPECT_EQ(StockOf(ItemId::coal), 11);
    EXPECT_EQ(Kitchen().kitchenData.kitchenMenu, std::vector<int>{Dish::bread});

    session.Quit();
    // The count is no integer, so the whole stock is dropped, while the menu is cleaned
    // separately: 7 and -1 name no dish and the second 4 repeats the first, which leaves 4 and 0.
    StartGame({.kitchen = {R"({"1":"many"})", {4, 7, 0, 4, -1}}});
    EXPECT_TRUE(Kitchen().kitchenBuyableItems.empty());
    EXPECT_EQ(Kitchen().kitchenData.kitchenMenu, (std::vector{4, 0}));
}

}  // namespace
}  // namespace ember
