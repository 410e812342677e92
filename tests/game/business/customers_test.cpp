/*
 * Plays the customers' whole visit in the running game: arrival, order, wait, meal, payment and
 * departure, with the limits set by level, menu and day's end. Open starts a saved game with a
 * chosen menu and level and uses the shop sign. From there CallCustomer forces an arrival,
 * AwaitOrder lets a guest reach a table, and Deliver hands over dishes without any cooking.
 * Several tests write directly to order times or levels, so that they need not play their way to a
 * boundary.
 */
#include <cmath>
#include <set>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/business/cash.h"
#include "game/business/customer.h"
#include "game/business/customer_manager.h"
#include "game/core/settings.h"
#include "game/kitchen/delivered_item_prop.h"
#include "playtest/cook.h"
#include "support/game_probes.h"

namespace ember {
namespace {

constexpr float kLongestWalk = 30;  ///< Seconds.

class CustomersTest : public GameTest {
protected:
    void Open(std::vector<int> menu, int level = 0) {
        SavedGame saved = Veteran(std::move(menu));
        saved.player.playerLevel = static_cast<float>(level);
        saved.player.responsibilityPoints = 0;
        StartGame(saved);
        Controller().shopSignRef->OnInteract();
    }
    static CustomerManager& Manager() { return *CustomerManager::instance; }
    static std::vector<Customer*> Guests() { return App().GetScene().FindAll<Customer>(); }
    static Cash& CashAt(int table) { return *Manager().tables[table].tableCash; }

    static Customer& CallCustomer() {
        // The new guest is taken to be the last one found, so this may be called only while the
        // level still has room for another.
        Manager().PlaceNewOrder();
        return *Guests().back();
    }
    Customer& AwaitOrder(int table = 0) {
        player.WaitUntil([&] { return Manager().GetTableCustomer(table); }, kLongestWalk, "an order");
        return *Manager().GetTableCustomer(table);
    }
    /// Takes everybody away at once.
    void ClearTables() {
        // Freeing a table can bring the next guest, so spawning stays off until all tables are
        // free and a frame has passed.
        Manager().canSpawnCustomers = false;
        for (Customer* guest : Guests()) guest->Object().Destroy();
        for (int table = 0; table < std::ssize(Manager().tables); ++table) {
            if (Manager().tables[table].isOccupied) Manager().OnRemoveCustomer(table);
        }
        player.Step();
        Manager().canSpawnCustomers = true;
    }
    // Taking the tray by value gives OnDeliverOrder a list of its own and leaves the constant test
    // cases as they were.
    static bool Deliver(Customer& guest, std::vector<DeliveredItemProp> dishes) { return guest.OnDeliverOrder(dishes); }
};

TEST_F(CustomersTest, AServedCustomerEatsPaysAndMakesRoomForTheNext) {
    Open({Dish::bread});
    player.Wait(4.9f);
    EXPECT_TRUE(Guests().empty());
    // A Ref, as the guest is destroyed during the test and the wait below asks whether it is gone.
    const Ref<Customer> guest = AwaitOrder();
    const Animator& body = guest->Object().Get<Animator>();
    EXPECT_EQ(Message(), "New Order Received");
    EXPECT_EQ(TimesReported("Order_1_Rcv"), 1);
    EXPECT_EQ(body.CurrentState(), "sit");
    EXPECT_TRUE(guest->orderDesciptionContainer->IsShown());

    CookDish(player, Dish::bread);
    // Restores the full waiting time, so that the time spent cooking does not count. The rating is
    // then 0 for bread, 2 for the wait and 1 on top, which is the average of 3 expected below.
    guest->orderTime = guest->totalTime;
    Serve(player, 0);
    EXPECT_EQ(player.Held(), nullptr);
    EXPECT_FALSE(guest->orderDesciptionContainer->IsShown());
    std::vector<std::string> acts;
    // Looks at the state every frame but notes only changes, so each act appears once however long
    // it lasts.
    const auto watch = [&] {
        if (acts.empty() || acts.back() != body.CurrentState()) acts.push_back(body.CurrentState());
        return acts.back() == "walk";
    };
    player.WaitUntil(watch, 24, "the customer to get up");
    EXPECT_EQ(acts, (std::vector<std::string>{"happy", "eat", "sit", "walk"}));
    EXPECT_EQ(Objective(), "Collect Cash From Customer Table");
    player.WaitUntil([&] { return !guest; }, kLongestWalk, "the customer to be gone");
    EXPECT_TRUE(Guests().empty()) << "the table is taken until its cash is collected";

    CollectCash(player, 0);
    EXPECT_TRUE(Setting::ratingTipSeen.IsOn()) << "the first cash brings the rating tip, which was dismissed";
    EXPECT_EQ(Record().cash, 1012);
    EXPECT_EQ(Record().responsibilityPoints, 5);
    EXPECT_EQ(Record().totalServedOrders, 1);
    EXPECT_EQ(PlayerDataManager::instance->overallAvgRating, 3);
    EXPECT_EQ(Record().playerLevel, 1);
    EXPECT_EQ(Manager().totalCashEarned, 12);
    EXPECT_EQ(Guests().size(), 1);
    EXPECT_FALSE(CashAt(0).Object().IsShown());
    EXPECT_EQ(Objective(), "Follow the Recipe and Serve the Customers");
}

TEST_F(CustomersTest, AGuestWhoGetsUpLeavesAloneTheRatingThatThePlayerIsReading) {
    Open({Dish::bread}, 1);
    for (int table = 0; table < 2; ++table) CallCustomer().orderItemIds = {Dish::bread};
    const auto isUp = [](const Customer& guest) { return guest.Object().Get<Animator>().CurrentState() == "walk"; };
    Customer& first = AwaitOrder(0);
    Customer& second = AwaitOrder(1);
    ASSERT_TRUE(Deliver(first, {{Dish::bread, 0}}));
    player.WaitUntil([&] { return isUp(first); }, 24, "the first guest to get up");
    ASSERT_TRUE(Deliver(second, {{Dish::bread, 0}}));

    player.Tap(CashAt(0).Object());
    player.ClearTheView();
    player.WaitUntil([&] { return player.CanPress("NoThanks"); }, 5, "the rating");
    // A copy, so that it still holds the old words if the label is rewritten.
    const std::string comment(Ui().ratingComment->Text());
    player.WaitUntil([&] { return isUp(second); }, 24, "the second guest to get up");
    // Two empty texts would compare equal and prove nothing.
    EXPECT_FALSE(comment.empty());
    EXPECT_EQ(Ui().ratingComment->Text(), comment);
}

TEST_F(CustomersTest, TheLevelLimitsTheirNumberTheirPaceAndTheSizeOfTheirOrders) {
    Open({Dish::bread});
    // The pace follows a level's fraction too; the number and the order sizes only its whole part.
    const struct {
        // In these cases the shortest delay is 60 seconds less 10 for each level, but at least 30:
        // level 2.5 gives 35. The number of customers is the whole level plus one, at most 4. An
        // order has no more dishes than that number, and a short menu limits it further: 2 dishes
        // allow orders of 1, and 3 dishes orders of up to 2.
        float level;
        int dishesOnMenu, mostCustomers;
        float shortestDelay;
        std::set<std::size_t> orderSizes;
    } cases[] = {{0, 7, 1, 60, {1}},          {0.5f, 7, 1, 55, {1}}, {1, 2, 2, 50, {1}},
                 {1, 7, 2, 50, {1, 2}},       {2, 3, 3, 40, {1, 2}}, {2, 7, 3, 40, {1, 2, 3}},
                 {2.5f, 7, 3, 35, {1, 2, 3}}, {3, 1, 4, 30, {1}},    {9, 7, 4, 30, {1, 2, 3, 4}}};
    for (const auto& [level, dishesOnMenu, mostCustomers, shortestDelay, orderSizes] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", dishes " << dishesOnMenu);
        Record().playerLevel = level;
        Manager().OnUpdatePlayerLevel();
        // The menu is cut from a mixed-up list, so that its dishes are not simply the lowest ids:
        // a menu of 2 holds 3 and 0.
        Kitchen().kitchenData.kitchenMenu = {3, 0, 6, 1, 5, 2, 4};
        Kitchen().kitchenData.kitchenMenu.resize(dishesOnMenu);

        std::set<std::size_t> sizes;
        // Sizes are drawn at random, and the final comparison wants each allowed size to have
        // turned up, hence the many rounds. The tables are cleared between rounds.
        for (int round = 0; round < 15; ++round, ClearTables()) {
            std::set<std::vector<int>> orders;
            for (int i = 0; i < mostCustomers; ++i) {
                const std::vector<int>& order = CallCustomer().orderItemIds;
                sizes.insert(order.size());
                orders.insert(order);
                // The delay may lie up to 10 seconds above the shortest, so from 60 to 70 at level
                // 0.
                EXPECT_NEAR(Manager().customerDelayTimer, shortestDelay + 5, 5);
            }
            EXPECT_EQ(std::ssize(orders), dishesOnMenu == 1 ? 1 : mostCustomers) << "no two tables order alike";
            // One call too many must add nobody and only set a short delay of 8 to 12 seconds
            // before the next try.
            Manager().PlaceNewOrder();
            ASSERT_EQ(std::ssize(Guests()), mostCustomers);
            EXPECT_NEAR(Manager().customerDelayTimer, 10, 2);
        }
        EXPECT_EQ(sizes, orderSizes);
    }
}

TEST_F(CustomersTest, NobodyComesWhileTheMenuIsEmpty) {
    Open({Dish::bread});
    TakeOffMenu(player, Dish::bread);
    player.WaitUntil([] { return Message() == "Add Receipies To Menu!"; }, 10.1f, "the reminder");
    EXPECT_TRUE(Guests().empty());
    // With nothing to order, the next try comes after 10 to 15 seconds.
    EXPECT_NEAR(Manager().customerDelayTimer, 12.5f, 2.5f);
}

TEST_F(CustomersTest, AllFourFindTheirSeatsAndThoseWithCompanyWaitTwiceAsLong) {
    Open({Dish::salad}, 3);
    // Measured right after the call, before the guest has had a frame to walk away from the spawn
    // point.
    EXPECT_LT(glm::distance(CallCustomer().Object().Position(), player.Find("customer_spawn_0").Position()), 0.2f);
    for (int others = 0; others < 3; ++others) CallCustomer();
    for (int table = 0; table < 4; ++table) {
        const Customer& guest = AwaitOrder(table);
        EXPECT_EQ(guest.Object().Position(), Manager().GetTableSittingPoint(table)->Position());
        EXPECT_EQ(guest.totalTime, table == 0 ? 90 : 180);
    }
    // With no waiting time left everybody gives up, and as the day is over, nobody takes their
    // place.
    for (Customer* guest : Guests()) guest->orderTime = 0;
    Controller().OnDayEnd();
    player.WaitUntil([] { return Guests().empty(); }, kLongestWalk, "all to have left");
    EXPECT_EQ(Manager().customerCount, 0);
}

TEST_F(CustomersTest, RateTheFoodAndTheWait) {
    Open({Dish::kebab}, 3);
    const struct {
        std::vector<DeliveredItemProp> tray;
        float timeLeft;
        bool isRight;
        // The food grade adds up the second numbers of the dishes: 2 + 2 = 4, 1 + 0 = 1 and 2 + 0
        // = 2. The last tray holds both ordered dishes but one too many, so it gets 0. The order
        // of dishes on the tray does not matter, as the first case shows.
        int food, wait;
    } cases[] = {
        {{{Dish::tikka, 2}, {Dish::kebab, 2}}, 0.05f, true, 4, 0},
        {{{Dish::kebab, 1}, {Dish::tikka, 0}}, 0.31f, true, 1, 2},
        {{{Dish::kebab, 2}, {Dish::bread, 0}}, 0.29f, false, 2, 1},
        {{{Dish::kebab, 2}, {Dish::tikka, 2}, {Dish::bread, 0}}, 0.9f, false, 0, 2},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) CallCustomer().orderItemIds = {Dish::kebab, Dish::tikka};
    int table = 0;
    for (const auto& [tray, timeLeft, isRight, food, wait] : cases) {
        SCOPED_TRACE(table);
        Customer& guest = AwaitOrder(table);
        guest.orderTime = timeLeft * guest.totalTime;
        EXPECT_EQ(Deliver(guest, tray), isRight);
        // The grades are added with 1 on top, so the four cases give 5, 4, 4 and 3.
        EXPECT_EQ(CashAt(table).orderRating, food + wait + 1);

        std::set<std::string> comments;
        // Each grade has three phrases, so nine pairs are possible: i / 3 picks the food phrase
        // and i % 3 the one for the wait. With food 4, wait 0 and i = 5, these are entries 13 and
        // 2, joined by "but" because the grades differ by more than one.
        for (int i = 0; i < 9; ++i) {
            comments.insert(Manager().DishRatingsComents[3 * food + i / 3] +
                            (std::abs(food - wait) > 1 ? " but " : " and ") +
                            Manager().TimlyRatingComents[3 * wait + i % 3]);
        }
        EXPECT_TRUE(comments.contains(CashAt(table).ratingComent)) << CashAt(table).ratingComent;
        ++table;
    }
}

TEST_F(CustomersTest, TheWaitRatesHigherOnlyAboveThirtyAndAboveTenPercentLeft) {
    Open({Dish::bread}, 3);
    const struct {
        float share;  ///< Of the waiting time, left at the delivery.
        bool isJustAbove;
        int wait;
    } cases[] = {{0.3f, true, 2}, {0.3f, false, 1}, {0.1f, true, 1}, {0.1f, false, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) CallCustomer();
    int table = 0;
    for (const auto& [share, isJustAbove, wait] : cases) {
        SCOPED_TRACE(testing::Message() << (isJustAbove ? "just above " : "at ") << share);
        Customer& guest = AwaitOrder(table);
        const float threshold = share * guest.totalTime;
        // The next float above the threshold is the smallest step that can earn the better grade.
        // For a wait of 90 seconds and a share of 0.3, about 27 seconds still rate 1 and the very
        // next value rates 2. No frame passes before the delivery, so the time cannot run on.
        guest.orderTime = isJustAbove ? std::nextafter(threshold, guest.totalTime) : threshold;
        ASSERT_TRUE(Deliver(guest, {{Dish::bread, 0}}));
        EXPECT_EQ(CashAt(table++).orderRating, wait + 1) << "bread itself rates 0";
    }
}

TEST_F(CustomersTest, AHappyGuestEatsForSixteenToNineteenSeconds) {
    Open({Dish::bread}, 3);
    constexpr int kTables = 4;
    constexpr float kBesideTheMeal = 4.5f;  ///< Seconds of smiling before it and of sitting on after it.
    std::set<int> meals;
    for (int round = 0; round < 8; ++round, ClearTables()) {
        for (int table = 0; table < kTables; ++table) CallCustomer();
        std::vector<Customer*> eating;
        for (int table = 0; table < kTables; ++table) eating.push_back(&AwaitOrder(table));
        // All are served within one frame, so a single starting time holds for every guest.
        for (Customer* guest : eating) ASSERT_TRUE(Deliver(*guest, {{Dish::bread, 0}}));
        const double served = App().Time().GameTime();
        // Takes the time of getting up once for each guest: returning true drops the guest from
        // the list, so the pointer is not used after it has left. Someone up 21.5 seconds after
        // the delivery has eaten for 17. Rounding absorbs the odd frame.
        const auto getUp = [&](const Customer* guest) {
            if (guest->status != CustomerStatus::movingOut) return false;
            meals.insert(static_cast<int>(std::lround(App().Time().GameTime() - served - kBesideTheMeal)));
            return true;
        };
        const auto allUp = [&] {
            std::erase_if(eating, getUp);
            return eating.empty();
        };
        player.WaitUntil(allUp, 25, "all to get up");
    }
    // All four lengths must occur among the 32 meals, and no other.
    EXPECT_EQ(meals, (std::set{16, 17, 18, 19}));
}

TEST_F(CustomersTest, TheFirstCustomerOfASceneLoadComesByTheFirstSpawnPointWhateverTheSeed) {
    const auto spawnPointOf = [](const Customer& guest) {
        const auto& points = Manager().customerSpawnPoints;
        const auto distance = [&](const Ref<SceneObject>& point) {
            return glm::distance(point->Position(), guest.Object().Position());
        };
        // The nearest spawn point is taken as the one the guest came by, so this must be asked
        // before the guest walks off.
        return std::ranges::min_element(points, {}, distance) - points.begin();
    };
    std::set<std::ptrdiff_t> firsts, seconds;
    for (int launch = 0; launch < 6; ++launch) {  // Each launch has a seed of its own.
        session.Quit();
        Open({Dish::bread}, 1);
        firsts.insert(spawnPointOf(CallCustomer()));
        seconds.insert(spawnPointOf(CallCustomer()));
    }
    EXPECT_EQ(firsts, std::set<std::ptrdiff_t>{0});
    // Six launches must bring a second guest from every spawn point.
    EXPECT_EQ(seconds.size(), Manager().customerSpawnPoints.size()) << "the later ones come by any";
}

TEST_F(CustomersTest, AWrongOrderStaysInTheHandAndIsNotPaidFor) {
    Open({Dish::salad});
    const Customer& guest = AwaitOrder();
    player.Tap("tray_0");
    Serve(player, 0);
    EXPECT_EQ(Message(), "Wrong Order Served!");
    EXPECT_EQ(guest.Object().Get<Animator>().CurrentState(), "unhappy");
    EXPECT_NE(player.Held(), nullptr);
    player.Wait(4.3f);
    EXPECT_EQ(Guests().size(), 1);
    // The table is freed between 4.3 and 4.7 seconds after the refusal. Level 0 has room for one
    // customer, so a second guest proves that the place was given up.
    player.Wait(0.4f);
    EXPECT_EQ(Guests().size(), 2) << "the next one sets out as the table is freed";
    EXPECT_FALSE(CashAt(0).Object().IsShown());
    EXPECT_EQ(Record().totalServedOrders, 0);
}

TEST_F(CustomersTest, ATrayOfferedInTheFrameOfTheTimeOutIsNotTaken) {
    Open({Dish::bread});
    // The right dish is cooked, so that only the lateness can be the reason for refusing it.
    CookDish(player, Dish::bread);
    player.Tap("tray_0");
    Customer& guest = AwaitOrder();
    player.AimAt(*Manager().tables[0].tableTrayIndicater);
    Controller().OnDayEnd();
    guest.orderTime = 0;
    player.Step();
    EXPECT_EQ(Message(), "Too Late!");

    // Interacts directly instead of by a tap, so the offer is made even though the guest has just
    // given up.
    Manager().tables[0].tableTrayIndicater->Get<InteractableObjects>().OnInteract();
    player.Wait(25);
    EXPECT_NE(player.Held(), nullptr);
    // The unhappy guest is reported once: the late offer must not end the order a second time.
    EXPECT_EQ(TimesReported("Customer1_Uns"), 1);
    EXPECT_EQ(Manager().totalSatisfiedCustomer, 0);
    EXPECT_EQ(Manager().customerCount, 0);
}

TEST_F(CustomersTest, AtTheDaysEndTheSeatedAreStillServedAndTheOthersTurnBack) {
    Open({Dish::bread}, 3);
    player.WalkTo("stall_doorstep");
    Customer& seated = AwaitOrder();
    const Customer& near = CallCustomer();
    const auto toSeat = [&] {
        return glm::distance(near.Object().Position(), Manager().GetTableSittingPoint(1)->Position());
    };
    // Less than 3 units from the seat, this guest counts as near enough to keep coming when the
    // day ends; the next, half a second on the way, turns back at once.
    player.WaitUntil([&] { return toSeat() < 3; }, kLongestWalk, "the second to come near");
    const Customer& far = CallCustomer();
    player.Wait(0.5f);
    Controller().OnDayEnd();
    player.Step();
    EXPECT_EQ(near.status, CustomerStatus::movingIn);
    EXPECT_EQ(far.status, CustomerStatus::movingOut);
    EXPECT_FALSE(Controller().dayEndArrow->IsShown());

    player.WaitUntil([] { return Guests().size() == 1; }, kLongestWalk, "both to have left");
    // Only the seated guest stays in the total, as the near one leaves too, without being served.
    EXPECT_EQ(Manager().totalCustomers, 1);
    EXPECT_TRUE(Deliver(seated, {{Dish::bread, 0}}));
    // The arrow appears as soon as the last order is delivered, without waiting for the meal to
    // end.
    EXPECT_TRUE(Controller().dayEndArrow->IsShown());
    player.WaitUntil([] { return Guests().empty(); }, 2 * kLongestWalk, "the meal");
    CollectCash(player, 0);
    // During the day, collecting the cash brings the next guest; after its end it must not.
    EXPECT_TRUE(Guests().empty());
}

}  // namespace
}  // namespace ember
