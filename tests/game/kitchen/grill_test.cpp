/*
 * Checks the grill from lighting the coal to the rating that a plate carries onto the tray. The
 * tests build on the fixture's steps in a fixed order: marinate, light, load a skewer, put it
 * down. Waits just short of and just past a limit pin down the exact moments.
 */
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/kitchen/delivered_item_prop.h"
#include "game/kitchen/items/coal.h"
#include "game/kitchen/items/grilled_meats.h"
#include "game/kitchen/items/plates.h"
#include "game/kitchen/kitchen_test.h"

namespace ember {
namespace {

using Grill = KitchenTest;

TEST_F(Grill, TheTimeOnItDecidesTheLookAndTheRating) {
    struct Case {
        float seconds;
        const char* plate;
        int look;
        int rating;
        const char* dishShown;
    };
    MarinateKebab();
    LightGrill();
    Place({"tray_0"});
    const auto& skewer = Get<Skewer>("kebab_skewer_0");
    // The times lie 0.1 seconds either side of the limits at 15 and 25: 14.9 is raw, 15.1 well
    // done, 25.1 burnt. The timer is full at 25, so 14.9 shows about 0.6.
    for (const Case& each : {Case{25.1f, "kebab_plate_0", 2, DishRating::overCooked, "burnt"},
                             Case{14.9f, "kebab_plate_1", 0, DishRating::raw, "raw"},
                             Case{15.1f, "kebab_plate_2", 1, DishRating::wellDone, "cooked"}}) {
        SCOPED_TRACE(each.seconds);
        Place({each.plate});
        LoadSkewer("kebab_skewer_0");
        PutDown(each.seconds);
        EXPECT_TRUE(skewer.Canvas->IsLive());
        EXPECT_NEAR(skewer.timerImage->fillAmount, each.seconds / 25, 0.01f);
        EXPECT_EQ(skewer.Object().Child(0).Get<MeshRenderer>().SharedMaterial()->mainTexture,
                  skewer.kebabTextures[each.look]);
        EXPECT_EQ(skewer.overCookedMarker->IsShown(), each.rating == DishRating::overCooked);

        // Twelve seconds would show up in the rating if they counted: 14.9 + 12 = 26.9, past the
        // burning limit.
        Tap("kebab_skewer_0", 12);  // In the hand it cooks no further.
        PutDown(1.1f);
        EXPECT_EQ(Get<Plate>(each.plate).kebabRating, each.rating);
        EXPECT_TRUE(Find(each.plate).Find(each.dishShown).IsShown());

        Place({each.plate});
        EXPECT_EQ(Kitchen().activeTray->trayItems[Find(each.plate).InstanceId()].itemRating, each.rating);
        // Clears the tray for the next case, since it takes one kebab dish at a time.
        Tap(each.plate);
        Throw();
    }
    // The 25.1 and 15.1 second runs both pass the cooked mark, the 14.9 one does not, and only the
    // first goes on to burn.
    EXPECT_EQ(TimesReported("kebab_ckd"), 2);
    EXPECT_EQ(TimesReported("kebab_Ovrckd"), 1);
}

TEST_F(Grill, ASkewerIsOfferedASpotOnlyWhenTheKitchenIsReadyForIt) {
    Tap("kebab_skewer_0");
    EXPECT_FALSE(IsShown("kebab_skewer_bowl_spot"));
    Throw();

    MarinateKebab();
    LoadSkewer("kebab_skewer_0");
    Throw();
    EXPECT_EQ(Tap("kebab_skewer_0"), "Coals Are Not Placed!");
    EXPECT_FALSE(IsShown("kebab_skewer_grill_spot_0"));
    Throw();

    LightGrill();
    Place({"kebab_skewer_0"});
    EXPECT_EQ(Tap("kebab_skewer_0"), "Kebab Plate Not Available!");
    Throw();
    EXPECT_EQ(Tap("kebab_plate_0"), "First Place Tray");
    Throw();

    // The order matters: the plate needs a tray and the skewer needs a plate, as the refusals
    // above show.
    Place({"tray_0", "kebab_plate_0", "kebab_skewer_0"});
    LoadSkewer("kebab_skewer_1");
    PutDown();
    EXPECT_EQ(DishesOnTray(), std::vector<int>{Dish::kebab});
    EXPECT_EQ(Tap("kebab_skewer_1"), "Kebab Plate Not Available!") << "one dish of a kind to a tray";
}

TEST_F(Grill, IsLitTwoSecondsAfterTheCoalGoesOn) {
    Take("coal_bag");
    // 1.95 seconds is just too early, and the 0.1 added below makes 2.05, just past the mark.
    PutDown(1.95f);
    EXPECT_TRUE(Get<Coal>("coal_bag").openCoals->IsShown());
    EXPECT_FALSE(Kitchen().isCoalFired);
    player.Wait(0.1f);
    EXPECT_TRUE(Kitchen().isCoalFired);
    EXPECT_FALSE(IsShown("coal_bag"));
}

TEST_F(Grill, MeatIsLostIfItsPlateIsTakenAway) {
    MarinateKebab();
    LightGrill();
    LoadSkewer("kebab_skewer_0");
    PutDown();
    Place({"tray_0", "kebab_plate_0", "kebab_skewer_0"});
    // Taking the plate undoes the delivery: the skewer is back at its bowl stage and the plate's
    // spot is free again.
    Tap("kebab_plate_0");
    EXPECT_FALSE(Get<Plate>("kebab_plate_0").isKababPlaced);
    EXPECT_EQ(Get("kebab_skewer_0").currentIndicator, GrillStage::bowl);
    EXPECT_FALSE(Get<Indicator>("kebab_skewer_plate_spot").isOccupied);
}

}  // namespace
}  // namespace ember
