/*
 * Routes a frame's input events to the controls. A touch that begins takes the frontmost control
 * under it, and a grip ties finger and control together until the finger lifts, the control
 * becomes unreachable or a scroll list takes over. Wheel events go to the frontmost list there
 * that can scroll; keys go to the text field being typed in, or else are offered to the reachable
 * controls in turn. A control is held by one finger at a time.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace ember {
namespace {

/// How far, in dp, a finger on a button in a list moves before it scrolls instead. Less turns shaky taps into drags.
constexpr float kScrollThreshold = 8;
constexpr float kDpPerWheelNotch = 48;
/// In dp: a panel covers a control that sticks out by less than this.
constexpr float kCoverTolerance = 0.5f;

Vec2 ToDp(Vec2 pixel) {
    return pixel / Input::GetScreen().PixelsPerDp();
}

bool Blocks(const Control* control) {
    return dynamic_cast<const TouchBlocker*>(control) != nullptr;
}

ScrollList* FirstScrollingList(const std::vector<Control*>& controls) {
    for (Control* control : controls) {
        if (auto* list = dynamic_cast<ScrollList*>(control); list && list->CanScroll()) return list;
    }
    return nullptr;
}

}  // namespace

std::vector<Control*> UiSystem::ReachableControls() {
    std::vector<Control*> shown;
    for (Canvas* canvas : SortedCanvases()) {
        if (!canvas->InWorld()) canvas->CollectControls(shown);
    }
    std::vector<Control*> reachable;
    std::vector<Rect> covers;
    // Runs from front to back, so that the covers in front of a control are known when its turn
    // comes. A control that is covered in part stays reachable, and so does the blocker itself,
    // which lets it swallow touches.
    for (auto control = shown.rbegin(); control != shown.rend(); ++control) {
        const Rect bounds = (*control)->GetWidget().VisibleBounds();
        if (std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(bounds); })) continue;
        reachable.push_back(*control);
        if (Blocks(*control)) covers.push_back(bounds.Grown(kCoverTolerance));
    }
    return reachable;
}

std::vector<Control*> UiSystem::ControlsAt(Vec2 position) {
    std::vector<Control*> hit;
    for (Control* control : ReachableControls()) {
        if (!control->GetWidget().VisibleBounds().Contains(position)) continue;
        hit.push_back(control);
        if (Blocks(control)) break;
    }
    return hit;
}

Control* UiSystem::ControlAt(Vec2 pixel) {
    const std::vector<Control*> hit = ControlsAt(ToDp(pixel));
    return hit.empty() ? nullptr : hit.front();
}

bool UiSystem::WantsText() const {
    return typingIn != nullptr;
}

void UiSystem::RunInput() {
    Input::BeginFrame();
    DropUnreachable();
    for (const InputEvent& event : Input::Events()) {
        std::visit([this](const auto& one) { Handle(one); }, event);
        // Repeated after every event, since a handler may have opened a panel over a control that
        // another finger holds.
        DropUnreachable();
    }
}

void UiSystem::DropUnreachable() {
    if (typingIn && !typingIn->IsReachable()) typingIn = nullptr;
    // Backwards, because CancelTouch erases the entry and the ones that then move down have been
    // checked already.
    for (std::size_t i = grips_.size(); i-- > 0;) {
        if (!grips_[i].control->IsReachable()) CancelTouch(*grips_[i].control);
    }
}

void UiSystem::CancelTouch(Control& control) {
    // The grip goes before OnLetGo is called, so a control that held none hears nothing.
    if (std::erase_if(grips_, [&](const Grip& grip) { return grip.control == &control; }) > 0) control.OnLetGo();
}

UiSystem::Grip* UiSystem::GripOf(int finger) {
    const auto found = std::ranges::find(grips_, finger, &Grip::finger);
    return found == grips_.end() ? nullptr : &*found;
}

void UiSystem::Handle(const TouchEvent& touch) {
    const Vec2 position = ToDp(touch.position);
    if (const Grip* grip = GripOf(touch.id)) {
        // Drag gets a copy, since it may erase this grip and add another while still reading its
        // own.
        if (touch.phase == TouchPhase::moved) return Drag(Grip(*grip), position);
        // Fetched before CancelTouch erases the grip and leaves the pointer invalid. OnLift
        // follows only if the touch ended.
        Control& control = *grip->control;
        CancelTouch(control);
        if (touch.phase == TouchPhase::ended) control.OnLift(position);
    }
    if (touch.phase == TouchPhase::began) Press(touch.id, position);
}

void UiSystem::Press(int finger, Vec2 position) {
    // Any press ends the typing; a press on a text field starts it again through OnPress.
    typingIn = nullptr;
    const std::vector<Control*> hit = ControlsAt(position);
    if (hit.empty()) return;
    ScrollList* list = FirstScrollingList(hit);
    // No list is noted if it is itself in front, or merely lies behind a control that is not part
    // of it.
    const bool insideList = list && list != hit.front() && hit.front()->Object().IsWithin(list->Object());
    Take({finger, position, hit.front(), insideList ? list : nullptr}, position);
}

void UiSystem::Take(const Grip& grip, Vec2 position) {
    if (std::ranges::find(grips_, grip.control, &Grip::control) != grips_.end()) return;
    grips_.push_back(grip);
    grip.control->OnPress(position);
}

void UiSystem::Drag(const Grip& grip, Vec2 position) {
    const Vec2 travel = glm::abs(position - grip.start);
    // With 10 dp up and 6 across the list takes over; with 10 up and 12 across the button keeps
    // the finger.
    if (grip.list && travel.y > std::max(kScrollThreshold, travel.x)) {
        CancelTouch(*grip.control);
        // The list is pressed where the finger started, so the drag below scrolls by the whole
        // travel and not just the part past the threshold. If another finger holds the list
        // already, this one ends up holding nothing.
        Take({grip.finger, grip.start, grip.list}, grip.start);
    }
    if (const Grip* current = GripOf(grip.finger)) current->control->OnDrag(position);
}

void UiSystem::Handle(const WheelEvent& wheel) {
    ScrollList* list = FirstScrollingList(ControlsAt(ToDp(wheel.position)));
    if (list) list->ScrollTo(list->Offset() - wheel.notches * kDpPerWheelNotch);
}

void UiSystem::Handle(const KeyEvent& key) {
    if (!key.down) return;
    if (typingIn) {
        if (key.key == Key::backspace) typingIn->EraseLast();
        if (key.key == Key::enter || key.key == Key::escape) typingIn = nullptr;
    } else if (Input::KeyPressed(key.key)) {
        // The first control that accepts the key ends the search. None is asked while a field is
        // being typed in, not even for the enter that ends the typing.
        for (Control* control : ReachableControls()) {
            if (control->OnKey(key.key)) break;
        }
    }
}

void UiSystem::Handle(const TextEvent& text) {
    if (typingIn) typingIn->Type(text.text);
}

}  // namespace ember
