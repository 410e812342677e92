/*
 * Compares the overlaps of this update with those of the last one and tells both objects of each
 * contact that ended or began. Areas enter and leave the tracker as they are enabled and disabled.
 * An area that was removed therefore ends its contacts at the next update.
 */
#include "engine/ui/contact_area.h"

#include <algorithm>
#include <utility>

#include "engine/application.h"
#include "engine/ui/ui_system.h"

namespace ember {
namespace {

using Notification = void (Component::*)(SceneObject&);

void Tell(const SceneObject& object, SceneObject& other, Notification notification) {
    for (Component* component : object.GetAll<Component>()) {
        // Asked right before each call, since an earlier handler may have switched this component
        // off.
        if (component->IsLive()) (component->*notification)(other);
    }
}

/// Reports every contact that is among `contacts` but not among `others`.
void TellMissing(const auto& contacts, const auto& others, Notification notification) {
    for (const auto& contact : contacts) {
        const auto& [first, second] = contact;
        if (!first || !second || std::ranges::find(others, contact) != others.end()) continue;
        Tell(*first, *second, notification);
        Tell(*second, *first, notification);
    }
}

}  // namespace

void ContactArea::OnEnable() {
    App().Ui().contacts.Add(*this);
}

void ContactArea::OnDisable() {
    App().Ui().contacts.Remove(*this);
}

void ContactTracker::Update() {
    // A lone area can touch nothing, but old contacts must still be ended.
    if (areas_.size() < 2 && contacts_.empty()) return;
    // The new list is in place before any handler runs, and ends are told before beginnings.
    const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
    TellMissing(before, contacts_, &Component::OnContactEnd);
    TellMissing(contacts_, before, &Component::OnContactBegin);
}

std::vector<ContactTracker::Contact> ContactTracker::FindContacts() const {
    std::vector<Rect> rects;
    std::vector<Contact> found;
    for (const ContactArea* area : areas_) {
        const Rect rect = area->GetWidget().ScreenRect();
        // Testing only against earlier areas finds each pair once; rects[i] belongs to areas_[i].
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (rect.Overlaps(rects[i])) found.emplace_back(areas_[i]->Object(), area->Object());
        }
        rects.push_back(rect);
    }
    return found;
}

}  // namespace ember
