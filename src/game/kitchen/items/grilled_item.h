#pragma once

#include <array>
#include <string_view>

#include "engine/graphics/texture.h"
#include "game/kitchen/items/kitchen_item.h"

namespace ember {

class BowlParent;
class Canvas;
class Image;

/// The spots of anything that is grilled.
namespace GrillStage {
enum : int { bowl, grill, plate };
}

/// Meat that goes from its bowl to the grill, where it turns from raw to cooked to over-cooked for as long as it lies
/// there, and from the grill to its plate on the tray.
class GrilledItem : public KitchenItem {
public:
    /// Seconds either side of the kitchen's cook time within which meat is well done.
    static constexpr float kWellDoneMargin = 5;
    /// Seconds that fill the timer, whatever the cook time.
    static constexpr float kTimerSeconds = 25;

    /// The meat raw, cooked and over-cooked.
    using Looks = std::array<TexturePtr, 3>;

    Ref<BowlParent> bowl;
    SoundClip cookedKebabSound;
    SoundClip sizzleSound;
    float kebabCookingTime = 0;  ///< Seconds that it has lain on the grill.
    Ref<ember::Canvas> Canvas;   ///< The timer. It and cookingSmoke are on only while it grills.
    Ref<Image> timerImage;
    Ref<SceneObject> overCookedMarker;
    Ref<SceneObject> cookingSmoke;
    bool isCookingKebab = false;
    bool isKebabCooked = false;
    bool iskebabOverCooked = false;

    /// Takes it into the hand, and shows the spot of its stage if the kitchen is ready for that.
    void OnInteract() override;
    /// It has been put on the spot of its stage.
    void PastingKebabAnimation() { StartRoutine(KebabProcessing()); }
    /// The DishRating that it would get now.
    int CalculatePlayerRatingPoints() const;

protected:
    struct Texts {
        std::string_view plateName;
        std::string_view noPlate;
        std::string_view cooked;
        std::string_view cookedEvent;
        std::string_view overCooked;
        std::string_view overCookedEvent;
    };
    enum Look : int { raw, cooked, overCooked };

    explicit GrilledItem(const Texts& texts) : texts_(texts) {}

    void OnFrame(float dt) override;

    virtual void OfferBowlSpot() {}
    virtual void OnPutAtBowl() {}
    virtual bool IsGrillReady() const;
    virtual void OnPutOnGrill() {}
    virtual void ShowLook(Look look) = 0;
    /// The meat has gone onto the plate.
    virtual void OnEmptied() = 0;

    static void SetMeatTexture(const SceneObject& meat, const TexturePtr& texture);

private:
    void OfferGrillSpot();
    void OfferPlateSpot();
    Routine KebabProcessing();
    void StartGrilling();
    void SetGrilling(bool grilling);
    void Grill(float dt);
    void Announce(std::string_view message, std::string_view eventName) const;
    void HandOver();

    Texts texts_;
};

}  // namespace ember
