/*
 * Turns the scripted player's intentions into touch events, which it pushes into the engine's
 * input queue. Buttons and swipes use touches that begin and end within one call, while the
 * joystick and the look pad keep a finger down from call to call, in stickAt_ and lookAt_. Before
 * touching, the code asks the UI which control lies at a pixel, so that a covered control is left
 * alone. LetGo ends the held touches.
 */
#include "playtest/fingers.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/player/first_person_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"

namespace ember {
namespace {

// The ids that tell touches apart in the input, so the stick can stay held while another finger
// looks or taps.
enum Finger { tapFinger, stickFinger, lookFinger };

// In dp.
constexpr float kFastestDrag = 40;  ///< In one frame.
constexpr float kLongestDrag = 100;
constexpr float kScrollDrag = 50;

/// Where a drag on the look pad may begin, as fractions of the screen: the notes can lie over the first.
constexpr Vec2 kLookPlaces[] = {{0.6f, 0.5f}, {0.5f, 0.7f}};

void Touch(Finger finger, TouchPhase phase, Vec2 pixel) {
    Input::Push(TouchEvent{finger, phase, pixel});
}

float Pixels(float dp) {
    return dp * Input::GetScreen().PixelsPerDp();
}

Vec2 CenterOf(const Control& control) {
    return control.GetWidget().ScreenRect().Center();
}

// The controller is null while there is no game scene.
bool IsStarted(const FirstPersonController* controller) {
    return controller && controller->gamestarted;
}

/// The pixel of the first of kLookPlaces that nothing lies over.
std::optional<Vec2> FreeLookPlace() {
    const Vec2 screen = Input::GetScreen().size;
    // Free means that the look pad itself is the control found there. On a 2000 by 1000 screen it
    // tries (1200, 500), then (1000, 700).
    const auto place = std::ranges::find_if(kLookPlaces, [&](Vec2 fraction) {
        return App().Ui().ControlAt(screen * fraction) == FirstPersonController::instance->lookPad.Get();
    });
    if (place == std::end(kLookPlaces)) return std::nullopt;
    return screen * *place;
}

}  // namespace

// Only the center counts, as that is where Tap touches: a button covered just at its edge can
// still be pressed.
bool Fingers::CanPress(Button& button) {
    return button.IsLive() && button.interactable && App().Ui().ControlAt(CenterOf(button)) == &button;
}

Button* Fingers::FindButton(std::string_view name, int nth) {
    const std::vector<Control*> controls = App().Ui().ReachableControls();
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        auto* button = (*control)->Object().name == name ? dynamic_cast<Button*>(*control) : nullptr;
        // The count drops only for buttons that match and can be pressed. With `nth` 1 the first
        // such button is passed over and the second returned.
        if (button && CanPress(*button) && nth-- == 0) return button;
    }
    return nullptr;
}

void Fingers::Tap(Button& button) {
    const Vec2 center = CenterOf(button);
    Touch(tapFinger, TouchPhase::began, center);
    Touch(tapFinger, TouchPhase::ended, center);
}

// Looks for the nearest list among the button's ancestors, and does nothing if there is none. One
// call drags a fixed distance, so Player::Press repeats it until the button can be pressed.
void Fingers::ScrollToward(Button& button) {
    const ScrollList* list = nullptr;
    for (SceneObject* above = &button.Object(); above && !list; above = above->Parent())
        list = above->TryGet<ScrollList>();
    if (!list) return;
    const Vec2 from = CenterOf(*list);
    // Pixels count downward, so a button below the list's center needs an upward drag, which is
    // negative.
    Swipe(from, from + Vec2(0, Pixels(CenterOf(button).y > from.y ? -kScrollDrag : kScrollDrag)));
}

void Fingers::Swipe(Vec2 from, Vec2 to) {
    Touch(tapFinger, TouchPhase::began, from);
    Touch(tapFinger, TouchPhase::moved, to);
    Touch(tapFinger, TouchPhase::ended, to);
}

bool Fingers::CanWalk() {
    const FirstPersonController* walker = FirstPersonController::instance;
    return IsStarted(walker) && App().Ui().ControlAt(CenterOf(*walker->joystick)) == walker->joystick.Get();
}

bool Fingers::CanLook() {
    return IsStarted(FirstPersonController::instance) && FreeLookPlace();
}

void Fingers::Push(Vec2 axes) {
    Joystick& stick = *FirstPersonController::instance->joystick;
    // Starts a new touch also when the joystick has dropped the drag, since moving the old one
    // would no longer steer.
    if (!stickAt_ || !stick.onDraging) {
        stickCenter_ = CenterOf(stick);
        if (App().Ui().ControlAt(stickCenter_) != &stick) return;
        Touch(stickFinger, TouchPhase::began, stickCenter_);
    }
    // Forward is up the screen, hence the flipped y. With a range of 60 dp at 2 pixels per dp,
    // axes (0, 1) put the finger 120 pixels above the center.
    stickAt_ = stickCenter_ + axes * Vec2(1, -1) * Pixels(stick.range);
    Touch(stickFinger, TouchPhase::moved, *stickAt_);
}

void Fingers::Turn(Vec2 degrees) {
    const FirstPersonController& controller = *FirstPersonController::instance;
    // Keeps the finger from wandering off: after three full drags of 40 dp one way it is 120 dp
    // out, so the next call lifts it and starts afresh.
    if (lookAt_ && glm::distance(*lookAt_, lookStart_) > Pixels(kLongestDrag)) LiftLookFinger();
    if (!lookAt_) {
        const std::optional<Vec2> place = FreeLookPlace();
        if (!place) return;
        lookStart_ = *place;
        Touch(lookFinger, TouchPhase::began, lookStart_);
        lookAt_ = lookStart_;
    }
    // The drag in dp for the whole turn, y flipped as for the stick. The next line shortens it to
    // one frame's limit: 90 dp is divided by 2.25 and gives 40, while 30 dp stays as it is. Later
    // calls have to make up the rest.
    const Vec2 drag = degrees / controller.DegreesPerDp() * Vec2(1, -1);
    *lookAt_ += drag / std::max(1.0f, glm::length(drag) / kFastestDrag) * Pixels(1);
    Touch(lookFinger, TouchPhase::moved, *lookAt_);
}

void Fingers::LiftLookFinger() {
    if (lookAt_) Touch(lookFinger, TouchPhase::ended, *lookAt_);
    lookAt_.reset();
}

// Does nothing for a finger that is not down, so it can be called at any time.
void Fingers::LetGo() {
    if (stickAt_) Touch(stickFinger, TouchPhase::ended, *stickAt_);
    stickAt_.reset();
    LiftLookFinger();
}

}  // namespace ember
