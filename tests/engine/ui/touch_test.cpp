/*
 * Plays fingers, keys and wheel against a joystick, a look pad, buttons and a scroll list, and
 * checks which control each input reaches. Events are queued by the helpers and take effect in the
 * next Step, where several fingers can be handled in one frame. The fixture lays the pad under
 * everything and keeps a closed panel on a higher canvas, which a test opens to take the input
 * away from the controls.
 */
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_test.h"

namespace ember {
namespace {

/// The controls of play, and a closed panel on a canvas above them.
class TouchTest : public UiTest {
protected:
    TouchTest() {
        button.shortcut = Key::e;
        panel.Add<Canvas>(1);
        Add(panel, Place::Backdrop()).Add<TouchBlocker>();
        panel.SetActive(false);
        Step();
    }

    // Stands before the button, whose listener counts into it by reference.
    int clicks = 0;
    SceneObject& panel = scene.AddObject("Panel");
    // Added first and as large as the window, so it lies beneath the stick and the button and gets
    // the touches that miss them.
    LookPad& pad = Add(canvas, Place::Backdrop()).Add<LookPad>();
    Joystick& stick = Add(canvas, Box(0, 200, 200, 200)).Add<Joystick>();
    Button& button = AddCounting(canvas, Box(700, 300, 60, 60), clicks);
    const Vec2 onStick{100, 300};
    const Vec2 onPad{400, 100};
    const Vec2 onButton{730, 330};
};

TEST_F(TouchTest, ThreeFingersWalkLookAndPressAtOnce) {
    PressAt(onStick, 1);
    PressAt(onPad, 2);
    DragTo(onStick + Vec2(0, -500), 1);
    DragTo(onPad + Vec2(30, 10), 2);
    TapAt(onButton, 3);
    TapAt(onStick + 20.0f, 4);  // A second finger on the stick changes nothing.
    Step();
    // The drag goes far past the stick's reach, so the axes are held to a length of 1. Screen y
    // grows downwards, so dragging up reads as positive here, and dragging down as negative on the
    // pad.
    EXPECT_EQ(stick.Axes(), Vec2(0, 1));
    EXPECT_EQ(pad.Delta(), Vec2(30, -10));
    EXPECT_EQ(clicks, 1);

    Step();
    EXPECT_EQ(stick.Axes(), Vec2(0, 1));
    // The pad reports the movement of one frame, so it falls back to zero, while the stick keeps
    // its position as long as the finger is down.
    EXPECT_EQ(pad.Delta(), Vec2(0));

    Input::ReleaseAll();
    Step();
    EXPECT_FALSE(stick.onDraging);
    EXPECT_EQ(stick.Axes(), Vec2(0));
}

TEST_F(TouchTest, ReleasedControlsIgnoreTheFingerUntilItPressesAgain) {
    PressAt(onStick + Vec2(20, 0), 1);
    PressAt(onPad, 2);
    Step();
    // Both controls let go while their fingers are still on the screen, so the drags that follow
    // must not move them.
    stick.OnpointerUpTutorial();
    pad.DisbaleTouch();
    DragTo(onStick + Vec2(30, 0), 1);
    DragTo(onPad + 50.0f, 2);
    Step();
    EXPECT_EQ(stick.Axes(), Vec2(0));
    EXPECT_EQ(pad.Delta(), Vec2(0));

    LiftAt(onStick, 1);
    PressAt(onStick + Vec2(20, 0), 1);
    // Finger 2 was never lifted, yet the pad has forgotten it and accepts finger 3.
    PressAt(onPad, 3);
    DragTo(onPad + Vec2(5, 0), 3);
    Step();
    // A press counts from the middle of the stick, not from where the finger lands: 20 to the
    // right is half of its range.
    EXPECT_EQ(stick.Axes(), Vec2(0.5f, 0));
    EXPECT_EQ(pad.Delta(), Vec2(5, 0));
}

TEST_F(TouchTest, AButtonClicksOnlyWhenLiftedOnItWhileInteractableEvenInAPause) {
    app.Time().SetTimeScale(0);
    // None of three ways may click: pressing on the button and lifting elsewhere, pressing
    // elsewhere and lifting on it, and a press that is cancelled.
    PressAt(onButton);
    LiftAt(onPad);
    PressAt(onPad);
    LiftAt(onButton);
    PressAt(onButton);
    Input::Push(TouchEvent{0, TouchPhase::cancelled, onButton});
    Step();
    button.interactable = false;
    TapAt(onButton);
    TapKey(Key::e);
    Step();
    EXPECT_EQ(clicks, 0);

    button.interactable = true;
    // This listener replaces the whole list while the list is being run. The first tap counts 1
    // and makes the swap, the second runs just the new listener and adds 10, which makes 11.
    button.AddListener([&] { button.SetListener([&] { clicks += 10; }); });
    TapAt(onButton);
    TapAt(onButton);
    Step();
    EXPECT_EQ(clicks, 11);
}

TEST_F(TouchTest, KeysDriveTheControlsAndAHeldKeyPressesOnce) {
    for (const Key key : {Key::w, Key::d, Key::left, Key::e}) Input::Push(KeyEvent{key});
    Step();
    // The key comes down again with no release in between, as it does when a keyboard repeats, and
    // must not click again.
    Input::Push(KeyEvent{Key::e});
    Step();
    // Two keys at once are held to a length of 1, so each axis gets about 0.707.
    EXPECT_NEAR(stick.Axes().x, 0.707f, 0.001f);
    EXPECT_NEAR(stick.Axes().y, 0.707f, 0.001f);
    EXPECT_LT(pad.Delta().x, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AnOpenPanelTakesNewTouchesHeldTouchesAndKeys) {
    PressAt(onStick + 30.0f, 1);
    PressAt(onButton, 2);
    Step();
    // The panel opens while finger 1 holds the stick and finger 2 the button. Both must be let go,
    // so lifting finger 2 on the button is no click.
    panel.SetActive(true);
    LiftAt(onButton, 2);
    TapAt(onButton, 3);
    for (const Key key : {Key::w, Key::left, Key::e}) Input::Push(KeyEvent{key});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(stick.onDraging);
    EXPECT_EQ(stick.Axes(), Vec2(0));
    EXPECT_EQ(pad.Delta(), Vec2(0));

    // The key w is still down, so the stick moves again as soon as the panel's canvas is off,
    // without another frame.
    panel.Get<Canvas>().SetEnabled(false);
    EXPECT_EQ(app.Ui().ControlAt(onButton), &button);
    EXPECT_EQ(stick.Axes(), Vec2(0, 1));
}

TEST_F(TouchTest, AControlThatIsDestroyedUnderTheFingerIsForgotten) {
    PressAt(onButton);
    Step();
    button.Object().Destroy();
    Step();
    // The finger goes on moving and lifts where the button was, with nothing left there to receive
    // it.
    DragTo(onButton);
    LiftAt(onButton);
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(TouchTest, AListScrollsByDragOverItsButtonsAndByWheelAndClipsThem) {
    ScrollList& list = Add(canvas, Box(300, 0, 100, 100)).Add<ScrollList>();
    SceneObject& content = Add(list.Object(), Place::AlongTop(300));
    AddCounting(content, Box(0, 50, 100, 50), clicks);
    Button& last = AddCounting(content, Box(0, 250, 100, 50), clicks);
    Step();
    // The last button lies at 250 in a list 100 tall, so it is clipped, and a touch at its place
    // reaches the pad below.
    EXPECT_EQ(app.Ui().ControlAt(CenterOf(last.Object())), &pad);

    // A drag of 3 still counts as a tap and clicks the first button. A drag of 30 scrolls the list
    // and takes the press away from it.
    PressAt({350, 90});
    DragTo({350, 87});
    LiftAt({350, 87});
    PressAt({350, 90});
    DragTo({350, 60});
    Step();
    EXPECT_EQ(list.Offset(), 30);
    LiftAt({350, 60});
    Input::Push(WheelEvent{{350, 50}, -100});
    Step();
    EXPECT_EQ(clicks, 1);
    // Content of 300 in a view of 100 can scroll by 200 at most. The wheel reaches that end, which
    // moves the button from 250 to 50.
    EXPECT_EQ(RectOf(last.Object()), Rect::At({300, 50}, {100, 50}));
    EXPECT_EQ(app.Ui().ControlAt({350, 75}), &last);

    // Content shorter than the list has nothing to scroll, so it goes back to the top.
    content.Get<Widget>().place.size.y = 80;
    EXPECT_EQ(RectOf(content).min.y, 0);
}

}  // namespace
}  // namespace ember
