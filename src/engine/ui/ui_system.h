#pragma once

#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/contact_area.h"
#include "engine/ui/draw_list.h"

namespace ember {

class Atlas;
class Canvas;
class Control;
class ScrollList;
class TextField;

/// Hands input to the controls and gathers the canvases into a draw list. App().Ui() reaches it.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    /// The control that a touch at this point of the window, in pixels, would press; null if there is none.
    Control* ControlAt(Vec2 pixel);
    /// The controls on the screen that no open panel covers, the frontmost first.
    std::vector<Control*> ReachableControls();
    /// Whether a text field is waiting for keys, so that the platform should offer its keyboard.
    bool WantsText() const;

    /// The first phase of a frame.
    void RunInput();
    const DrawList& Paint(const Quat& cameraRotation);

    // For the widgets.

    ContactTracker contacts;
    Ref<TextField> typingIn;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void CancelTouch(Control& control);
    /// A canvas or a panel has come or gone, so other controls may be reachable.
    void CoverChanged() { ++coverVersion_; }
    std::uint64_t CoverVersion() const { return coverVersion_; }

private:
    /// A finger and the control that it holds.
    struct Grip {
        int finger = 0;
        Vec2 start{0};
        Control* control = nullptr;
        Ref<ScrollList> list;  ///< Takes the finger over if it strays up or down.
    };

    /// Back to front.
    const std::vector<Canvas*>& SortedCanvases();
    /// Front to back, down to the first that blocks touches. `position` is in dp.
    std::vector<Control*> ControlsAt(Vec2 position);
    Grip* GripOf(int finger);

    void Handle(const TouchEvent& touch);
    void Handle(const WheelEvent& wheel);
    void Handle(const KeyEvent& key);
    void Handle(const TextEvent& text);
    void Press(int finger, Vec2 position);
    void Take(const Grip& grip, Vec2 position);
    void Drag(const Grip& grip, Vec2 position);
    void DropUnreachable();
    void PaintCanvases(const Quat& cameraRotation);

    std::vector<Canvas*> canvases_;
    std::vector<Grip> grips_;
    std::uint64_t coverVersion_ = 1;
    std::unique_ptr<Atlas> atlas_;
    DrawList drawList_;
};

}  // namespace ember
