/*
 * Answers whether a control can be reached and ends its touch when it is disabled. The search
 * through all reachable controls is costly, so its result is kept until the UI's cover version
 * changes.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/ui/ui_system.h"

namespace ember {

bool Control::IsReachable() {
    // Never cached, so hiding a control counts at once.
    if (!IsLive()) return false;
    UiSystem& ui = App().Ui();
    if (reachableAsOf_ != ui.CoverVersion()) {
        const std::vector<Control*> reachable = ui.ReachableControls();
        reachable_ = std::ranges::find(reachable, this) != reachable.end();
        reachableAsOf_ = ui.CoverVersion();
    }
    return reachable_;
}

void Control::OnEnable() {
    reachableAsOf_ = 0;
}

void Control::OnDisable() {
    CancelTouch();
}

void Control::CancelTouch() {
    App().Ui().CancelTouch(*this);
}

void TouchBlocker::OnEnable() {
    App().Ui().CoverChanged();
}

void TouchBlocker::OnDisable() {
    CancelTouch();
    App().Ui().CoverChanged();
}

}  // namespace ember
