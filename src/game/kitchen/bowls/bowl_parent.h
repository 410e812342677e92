#pragma once

#include <optional>

#include "game/kitchen/dish_step.h"
#include "game/kitchen/items/kitchen_item.h"

namespace ember {

/// The spots of a bowl.
namespace BowlStage {
enum : int { atMachine, onCounter };
}

/// A marinade bowl: filled at a machine, seasoned on the counter, and then good for four portions.
class BowlParent : public KitchenItem {
public:
    enum class bowlOptions {
        empty,
        underMinceMachine,
        nearCuttingBoard = underMinceMachine,
        filledAndPlaced,
        picked,
        readyToCook,
    };

    static constexpr int kPortions = 4;

    Ref<SceneObject> maslaPlasedPostion;  ///< Where a jar or bottle pours from.
    bool isSaltMixed = false;

    /// Takes the jar or bottle in the hand, if it wants it; an empty hand takes the bowl. While something pours into
    /// it, it does neither.
    void OnInteract() override;

    /// The machine that it stands at is running.
    virtual void ProcessMinceMeat();
    virtual void OnPlacingNearCuttingBorad() { Status() = bowlOptions::nearCuttingBoard; }
    virtual void AddSaltInBowl() { MixIn(isSaltMixed); }
    virtual void AddPaprikaInBowl() {}
    virtual void AddBlackPepperInBowl() {}
    virtual void AddTurmaricInBowl() {}
    virtual void AddYogurtInBowl() {}
    virtual void AddBbqSauceInBowl() {}
    virtual void AddVinegarToBowl() {}
    /// One portion has been taken.
    virtual void ConsumeMinceMeat();

    /// It is being put on one of its spots.
    void OnPlacingBowl();
    void MixingAnimtionRun() { StartRoutine(MixSalt()); }
    /// Whether it stands on its spot with marinated meat in it.
    bool HasPortions() { return isPlacedRight && Status() == bowlOptions::readyToCook; }
    int PortionsLeft() { return Portions(); }

protected:
    virtual bowlOptions& Status() = 0;
    virtual int& Portions() = 0;
    virtual void Fill() = 0;
    /// Answers a tap with something in the hand, through Accept or with a message.
    virtual void Offer(KitchenItem& held) = 0;
    /// Starts with each ingredient that goes in; once all are in, it ends in FinishMixing.
    virtual Routine MixSalt() = 0;
    virtual void ShowPortionsLeft(float /*share*/) {}
    /// Clears away the look and the ingredients of the batch that has run out.
    virtual void Clean() = 0;
    virtual void OnLifted() {}

    /// Takes what is in the hand, to pour it in, unless it is in already; only once the bowl is filled and stands on
    /// its spot, and then keeps the bowl from the player until that has gone.
    void Accept(KitchenItem& held, bool alreadyIn, std::optional<DishStep> step = std::nullopt);
    void MixIn(bool& ingredient);
    void FinishMixing();
    /// Keeps it from the aim while one of its routines is at work (false), and gives it back when that routine is done
    /// (true) unless another still keeps it: called in pairs.
    void SetTappable(bool tappable);

private:
    void Lift();
    void Empty();
    Routine KeepAWhile(float seconds);
    /// Until what pours into it has left: meanwhile another would pour from the same place, or this would go on
    /// pouring over an empty spot.
    Routine KeepWhilePoured();

    Ref<Referable> pour_;        ///< Of the jar or bottle that pours into it, until that has left.
    int routinesKeepingIt_ = 0;  ///< From the player.
};

}  // namespace ember
