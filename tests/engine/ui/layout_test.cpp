/*
 * Checks where widgets end up for anchors, stacks, grids, fitted text and turned parents, and when
 * contact areas report that they meet. Most tests change a property and ask RectOf right away,
 * which gives the new place without a frame in between. Contacts are noticed during a frame, so
 * that test has to step.
 */
#include "engine/ui/layout.h"

#include "engine/ui/contact_area.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"

namespace ember {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsScaleWithTheWindowAndKeepToItsSafeArea) {
    SceneObject& backdrop = Add(canvas, Place::Backdrop());
    SceneObject& corner = Add(backdrop, Place::At(Anchor::bottomRight, {-10, -10}, {50, 20}));
    // The window's corner is at 800, 400. Less the offset of 10 and the size of 50 by 20, that
    // leaves 740, 370.
    EXPECT_EQ(RectOf(corner), Rect::At({740, 370}, {50, 20}));

    Input::SetScreen({.size = {2000, 800}, .unsafeTopLeft = {60, 0}, .unsafeBottomRight = {100, 40}});
    EXPECT_EQ(RectOf(backdrop), Rect::At({0, 0}, {2000, 800}));
    // At twice the height a dp is 2 pixels. The usable area ends at 1900, 760, and taking off 20
    // and then 100 by 40 gives 1780, 700. The backdrop ignores the unsafe margins.
    EXPECT_EQ(RectOf(corner), Rect::At({1780, 700}, {100, 40}));

    Input::SetScreen({.size = {800, 2000}});
    // A dp is 1.5 pixels here, so the size becomes 75 by 30 and the margin 15.
    EXPECT_EQ(RectOf(corner), Rect::At({710, 1955}, {75, 30})) << "an upright window scales by its width";
}

TEST_F(LayoutTest, ScaleAndTurnActAboutThePivotAndCarryTheChildren) {
    SceneObject& arm = Add(canvas, Place::Sized(100, 20));
    SceneObject& tip = Add(arm, Place::At(Anchor::right, {0, 0}, {10, 20}));
    arm.SetLocalScale(Vec3(2));
    arm.SetLocalRotation(FromEuler({0, 0, 90}));
    // The arm's centre is 400, 200, and the tip lies 40 to 50 to the right of it. Doubled and
    // turned upwards, the tip reaches from 80 to 100 above the centre, so y runs from 100 to 120.
    EXPECT_EQ(RectOf(tip), Rect::At({380, 100}, {40, 20}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndClosesGaps) {
    SceneObject& row = Add(canvas, Box(0, 0, 300, 50));
    row.Add<Stack>(Stack::row, StackStyle{.spacing = 10, .padding = {5, 5}});
    SceneObject& first = Add(row, Place::Sized(40, 20));
    SceneObject& rest = Add(row, Place::Fill());
    SceneObject& badge = Add(row, Box(1, 2, 3, 4).Floating());
    // The padding leaves a height of 40, in which the 20 of this child are centred: 5 + 10 = 15.
    EXPECT_EQ(RectOf(first), Rect::At({5, 15}, {40, 20}));
    // Starts after padding, first child and gap, 5 + 40 + 10 = 55, and takes the remaining 240 of
    // the width. The floating badge takes no part in this.
    EXPECT_EQ(RectOf(rest), Rect::At({55, 5}, {240, 40}));
    EXPECT_EQ(RectOf(badge), Rect::At({1, 2}, {3, 4}));

    first.SetActive(false);
    // A hidden child gives up its gap as well as its width, so the other gets the full 290.
    EXPECT_EQ(RectOf(rest), Rect::At({5, 5}, {290, 40}));
}

TEST_F(LayoutTest, AFittedCardGrowsWithItsTextWhichWrapsAndThenShrinks) {
    // The limits act in turn. Text widens the card to 200, then wraps and makes it taller up to
    // 60. Only then does the type shrink, down to 12 at the smallest, and what still does not fit
    // overflows.
    SceneObject& card = Add(canvas, Box(0, 0, kFit, kFit).AtMost(200, 60));
    card.Add<Stack>(Stack::column, StackStyle{.padding = {10, 5}});
    Label& label = Add(card, Place::Fit()).Add<Label>("Kebab", TextStyle{.size = 20, .minSize = 12});
    const Vec2 small = RectOf(card).Size();
    EXPECT_LT(small.x, 100);

    label.SetText("Put the skewer on the grill");
    EXPECT_EQ(RectOf(card).Size().x, 200);
    EXPECT_GT(RectOf(card).Size().y, small.y + 20);
    EXPECT_EQ(label.ShownSize(), 20);

    label.SetText("Put the skewer on the grill and wait for it to brown");
    EXPECT_EQ(RectOf(card).Size().y, 60);
    EXPECT_LT(label.ShownSize(), 20);
    EXPECT_FALSE(label.Overflows());

    label.SetText(std::string(500, 'a'));
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LayoutTest, AGridFillsRowsAndIsAsTallAsThey) {
    SceneObject& grid = Add(canvas, Box(0, 0, 250, kFit));
    grid.Add<Grid>(Vec2(100, 80), Vec2(10, 20));
    for (int i = 0; i < 5; ++i) Add(grid, Place::Fill());
    // Two columns fit into 250, so five cells make three rows. A row counts its 80 plus a whole
    // gap of 20, half above and half below: 3 * 100 = 300.
    EXPECT_EQ(RectOf(grid).Size().y, 300);
    // The second cell of the second row. Two columns take 210, leaving 20 on either side, so x =
    // 20 + 110 and y = 10 + 100.
    EXPECT_EQ(RectOf(grid.Child(3)), Rect::At({130, 110}, {100, 80}));
}

struct ContactLog : Component {
    void OnContactBegin(SceneObject&) override { log += "begin "; }
    void OnContactEnd(SceneObject&) override { log += "end "; }
    std::string log;
};

TEST_F(LayoutTest, ContactsBeginAndEndOnce) {
    Widget& mover = Add(canvas, Box(0, 0, 10, 10)).Add<ContactArea>().GetWidget();
    const ContactLog& target = Add(canvas, Box(50, 0, 10, 10)).Add<ContactArea>().Object().Add<ContactLog>();
    // The target covers 50 to 60. The mover meets it at 45, still touches it at 50 with no second
    // begin, leaves it at 100 and meets it again at 55.
    for (const float x : {0, 45, 50, 100, 55}) {
        mover.place.offset.x = x;
        Step();
    }
    // Hiding the mover has to end the contact although nothing moved. The second step would expose
    // a repeated end.
    mover.Object().SetActive(false);
    Step(2);
    EXPECT_EQ(target.log, "begin end begin end ");
}

}  // namespace
}  // namespace ember
