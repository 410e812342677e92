#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class Shop;

/// The trigger volume that tells a shop when the player walks in and out.
class ShopTrigger final : public Component {
public:
    Ref<Shop> shop;
    SoundClip doorOpenSound;
    SoundClip doorCloseSound;
    bool isOwnStall = false;  ///< The stall's own has no shop, and only plays the sounds.

private:
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;
};

}  // namespace ember
