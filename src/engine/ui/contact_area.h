#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// When two widgets with a contact area begin or cease to overlap on the screen, the components of both are told
/// through OnContactBegin and OnContactEnd.
class ContactArea final : public WidgetPart {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps track of which contact areas overlap.
class ContactTracker {
public:
    void Add(ContactArea& area) { areas_.push_back(&area); }
    void Remove(ContactArea& area) { std::erase(areas_, &area); }
    void Update();

private:
    using Contact = std::pair<Ref<SceneObject>, Ref<SceneObject>>;

    std::vector<Contact> FindContacts() const;

    std::vector<ContactArea*> areas_;
    std::vector<Contact> contacts_;
};

}  // namespace ember
