#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class Image;
class Label;
class TextField;

/// The profile panel, which the menu and the game share. Its canvas is on the manager's object.
class PlayerProfileManager final : public Component {
public:
    static inline Ref<PlayerProfileManager> instance;

    SoundClip uiButtonSound;
    Ref<SceneObject> playerProfilePanel;
    Ref<Label> cashText, placeHolderunderDp, totalOrdersText, responsibilitPointsText, PlayerLevelText;
    Ref<Label> updatingLevelText;
    Ref<Image> updatingLevelSlider;
    Ref<TextField> displayName;
    Ref<Label> ratingText;
    Ref<Image> ratingStar;

    void OnPressPlayerProfileOnOff(bool enable);
    void OnPressBackPP();
    /// Takes the typed text as the player's name.
    void CreateName();
    void UpdateWholeProfile();
    void UpdateTotalOrderServed();
    void UpdatePlayerLevel();
    void UpdateResponsibilityPonits();
    void UpdatePlayerOverAllRating();
    void UpdateCashText();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace ember
