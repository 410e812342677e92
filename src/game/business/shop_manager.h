#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ember {

class Label;
class LocalizeText;

/// Offers the menu's rewarded video for cash, and shows its outcome on the canvas of its own object.
class ShopManager final : public Component {
public:
    using UpdateCash = Event<>;

    static inline Ref<ShopManager> instance;

    Ref<Label> cashText;
    Ref<SceneObject> rvResponseContianer;  ///< Its first child is the reply's localized label.
    SoundClip uiButtonSound;
    UpdateCash onUpdateCash;

    void OnPressRv();

private:
    void OnCreate() override { InstanceCheck(); }
    void OnStart() override;

    void InstanceCheck();
    void OnUpdateCurrency();
    void OnAdSuccess(std::string_view msg);
    void OnAdFailed(std::string_view msg);
    LocalizeText& OpenReplyBox();
    void DisableRvResponseText() { rvResponseContianer->SetActive(false); }
};

}  // namespace ember
