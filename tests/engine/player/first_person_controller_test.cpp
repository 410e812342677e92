/*
 * Drives a first-person player through touches, keys and time, as a game would, and checks its
 * position, view and footsteps. The fixture builds a canvas with a look pad, a joystick and a
 * button and connects them to the controller. Touch turns an offset from a control's middle into a
 * screen event; PushStick and Turn build on it and leave their finger down, so walking goes on
 * until something stops it. Input pushed this way takes effect when the app is next stepped.
 */
#include "engine/player/first_person_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics_test.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"

namespace ember {
namespace {

class FirstPersonTest : public PhysicsTest {
protected:
    enum Finger { leftThumb, rightThumb, forefinger };

    FirstPersonTest() {
        hud.Add<Canvas>();
        // The pad fills the canvas, so the joystick and the button lie within its area.
        controller.lookPad = AddControl<LookPad>(Place::Fill());
        controller.joystick = AddControl<Joystick>(Place::At(Anchor::bottomLeft, {0, 0}, {120, 120}));
        button = AddControl<Button>(Place::At(Anchor::bottomRight, {0, 0}, {60, 60}));
        body.Add<CharacterController>();
        body.Add<AudioSource>();
        camera.SetLocalPosition(kUp * 1.6f);
        controller.camera = camera;
        controller.footstepSounds = {LoadClip("footstep_0")};
        controller.UpdateSensitivity(7);
        Step(3);
    }

    template <class T>
    T& AddControl(const Placement& place) {
        SceneObject& control = hud.AddChild("control");
        control.Add<Widget>().place = place;
        return control.Add<T>();
    }

    /// Touches a control this many dp to the right of its middle and above it.
    static void Touch(Finger finger, TouchPhase phase, const Control& control, Vec2 dp = Vec2(0)) {
        // Offsets point up while screen coordinates grow downwards, hence the -1.
        const Vec2 offset = dp * Vec2(1, -1) * Input::GetScreen().PixelsPerDp();
        Input::Push(TouchEvent{finger, phase, control.Object().Get<Widget>().ScreenRect().Center() + offset});
    }

    void PushStick(Vec2 direction) {
        Touch(leftThumb, TouchPhase::began, *controller.joystick);
        // A move by the stick's whole range asks for full speed.
        Touch(leftThumb, TouchPhase::moved, *controller.joystick, direction * controller.joystick->range);
    }

    void Turn(Vec2 degrees) {
        Touch(rightThumb, TouchPhase::began, *controller.lookPad);
        // Dividing by the controller's own rate makes the drag turn the view by these degrees at
        // any sensitivity.
        Touch(rightThumb, TouchPhase::moved, *controller.lookPad, degrees / controller.DegreesPerDp());
    }

    // The order of these members matters: the camera needs the body, and the controller is added
    // before the constructor connects it.
    SceneObject& hud = scene.AddObject("hud");
    SceneObject& body = scene.AddObject("player");
    SceneObject& camera = body.AddChild("camera");
    FirstPersonController& controller = body.Add<FirstPersonController>();
    Ref<Button> button;
};

TEST_F(FirstPersonTest, ThreeFingersWalkLookAndPressAtOnce) {
    // A kerb 0.15 high from x 1 to 5 carries a counter whose front is at x 4. The first walk,
    // along x 0, passes both by.
    AddBox({3, 0.075f, -4}, {4, 0.15f, 4});
    SceneObject& counter = AddBox({4.5f, 0.6f, -4}, {1, 0.9f, 2});
    int presses = 0;
    button->AddListener([&] { ++presses; });

    PushStick({0, 1});
    float highestEye = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highestEye = std::max(highestEye, camera.LocalPosition().y);
    }
    EXPECT_LT(glm::distance(body.Position(), Vec3(0, 0, -4)), 0.01f);
    EXPECT_NEAR(highestEye, 1.63f, 0.002f) << "the head bobs by three centimetres";

    // The left thumb still holds the stick up, so turning right sends the player over the kerb. It
    // stops at 4 - 0.3 = 3.7.
    Turn({90, -55});
    Touch(forefinger, TouchPhase::began, *button);
    Step();
    Touch(forefinger, TouchPhase::ended, *button);
    Run(2);
    EXPECT_EQ(presses, 1);
    EXPECT_LT(glm::distance(body.Position(), Vec3(3.7f, 0.15f, -4)), 0.01f) << "up the kerb and against the counter";
    EXPECT_EQ(camera.LocalPosition(), kUp * 1.6f) << "the bob has died away";
    // From 1.75 high, looking 55 degrees down, the view meets the counter's top, at 1.05, about
    // half a metre ahead.
    EXPECT_EQ(app.Physics().Raycast(camera.Position(), camera.Forward(), 2.6f).value().object, &counter);
}

TEST_F(FirstPersonTest, GoesOnFromAPoseThatTheGameSetsAndNeverLooksPastItsFeet) {
    body.SetPosition({5, 0, 5});
    body.SetRotation(FromEuler({0, 90, 0}));
    camera.SetLocalRotation(FromEuler({-60, 0, 0}));
    Turn({-90, -30});
    PushStick({1, 0});
    Run(0.5f);
    // The drag to the left adds to the yaw of 90 and turns the player to face positive Z. Its
    // right is then negative X, and half a second takes it from 5 to 3.
    EXPECT_LT(glm::distance(body.Position(), Vec3(3, 0, 5)), 0.01f);
    // The pose of -60 and the drag of -30 would make -90; the pitch stops at its limit instead.
    EXPECT_NEAR(ToEuler(camera.LocalRotation()).x, -FirstPersonController::kMaxPitch, 0.01f);
}

TEST_F(FirstPersonTest, AnArrowKeyNudgesWhenTappedAndTurnsRoundWhenHeldAtAnyFrameRate) {
    for (const int framesASecond : {10, 60}) {
        // The degrees turned by a key that is lifted this many frames after its press.
        const auto turn = [&](int frames) {
            // Starting from no rotation makes the final yaw the degrees turned.
            body.SetRotation(kNoRotation);
            Input::Push(KeyEvent{Key::left});
            for (int frame = 0; frame < frames; ++frame) app.Step(1.0f / static_cast<float>(framesASecond));
            Input::Push(KeyEvent{Key::left, false});
            app.Step(1.0f / static_cast<float>(framesASecond));
            return ToEuler(body.Rotation()).y;
        };
        // With no frames between them, press and release arrive in the same step, and the tap must
        // still turn the view.
        EXPECT_GT(turn(0), 0.1f);
        EXPECT_LT(turn(framesASecond / 10), 2);
        // One and a half seconds are 15 frames or 90, and both must turn about as far.
        EXPECT_NEAR(turn(framesASecond * 3 / 2), 154, 2);
    }
}

TEST_F(FirstPersonTest, StandsStillWhileTimeDoes) {
    app.Time().SetTimeScale(0);
    PushStick({0, 1});
    Turn({20, 20});
    Run(1);
    EXPECT_EQ(camera.Position(), kUp * 1.6f);
    EXPECT_EQ(camera.Forward(), kForward);
}

TEST_F(FirstPersonTest, FootstepsFollowTheSwitchAndTheGroundCovered) {
    // After one second the player is at z -4, and the sheet stops it at -12.2.
    AddSheet(-12.5f);
    PushStick({0, 1});
    Run(1);
    EXPECT_EQ(app.Audio().TimesPlayed("footstep_0"), 0);
    controller.isMusicOnFootStep = true;
    Run(10);
    // Ten seconds with the stick held cover just 8.2 m, so steps counted by time would be more
    // than five.
    EXPECT_EQ(app.Audio().TimesPlayed("footstep_0"), 5);
}

}  // namespace
}  // namespace ember
