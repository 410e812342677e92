#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ember {

class InteractableObjects;

enum class DayStatus { beforeStart, started, ended };
using UpdateGameStatus = Event<bool>;

/// The game scene's centre: brings the scene up, and owns the hand, the pick gate and the working day.
class GameController final : public Component {
public:
    static inline Ref<GameController> instance;

    /// Raised once, with true, when the player may start to aim.
    UpdateGameStatus ChangeGameStatus;
    Ref<SceneObject> player;
    Ref<SceneObject> playerStartingPoint;
    Ref<InteractableObjects> currentPicketItem;  ///< What is in the hand.
    Ref<SceneObject> MainCamera;                 ///< Parent of what is in the hand.
    Ref<SceneObject> KitchenPackParent;          ///< Parent of what is placed or thrown.
    Ref<SceneObject> Mince;
    Ref<SceneObject> endDayTrigger;
    std::vector<Ref<InteractableObjects>> ShopBuyItems;  ///< By GameItems::BuyableItemsSorting.
    Ref<SceneObject> dayEndArrow;
    Ref<InteractableObjects> shopSignRef;
    float inGameAutoAdTimer = 0;  ///< Seconds between timed adverts.
    bool canPickItem = true;      ///< The pick gate: shut while something is on its way into or out of the hand.
    bool gameEnded = false;
    DayStatus dayStatus = DayStatus::beforeStart;
    float firebaseInterval = 240;  ///< Seconds between play-time events.

    bool IsAlreadyPickedItem() const { return currentPicketItem.Get() || !canPickItem; }
    void UpdateCurrentPickedItem(Ref<InteractableObjects> item) { currentPicketItem = std::move(item); }
    void CanPickItem(bool canPick) { canPickItem = canPick; }

    void OnFinishCutScene();
    void OnFinishTutorial();
    void OnStartDay();
    void OnDayEnd();
    /// The player has come home after the day.
    void OnEndGame();
    bool IsDayEnded() const { return dayStatus == DayStatus::ended; }
    DayStatus GetDayStatus() const { return dayStatus; }

    /// Reports a tap on a shop's shelf, tagged with the state of the day.
    void ItemsEvent(std::string_view itemName) const;
    /// While the tutorial is unfinished, copies the player's pose into the player record.
    void UpdatePlayerPosition() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;
    void OnDestroy() override;

    Routine InitializeGame();
    void PlacePlayer();
    void SetTaskInstructions();
    void ReportPlayTime(float dt);
    void CountDownToAdvert(float dt);

    float timer = 0;
    int firebaseCount = 0;
    float adTimer = 0;
    bool playerPlaced_ = false;
};

}  // namespace ember
