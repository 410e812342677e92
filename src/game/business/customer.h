#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace ember {

class Animator;
class Image;
class NavAgent;
struct DeliveredItemProp;
struct OrderCard;
struct Table;

enum class CustomerStatus { idle = -1, movingIn, waitForOrder, movingOut, orderServed };

/// A guest: walks to a table, orders from today's menu, waits, judges what is served, and leaves.
class Customer final : public Component {
public:
    int orderPrice = 0;
    Ref<SceneObject> orderDesciptionContainer;  ///< The bubble over the head.
    std::vector<Ref<Image>> orderitemSprites;
    std::vector<int> orderItemIds;  ///< The dishes ordered, in menu order.
    SoundClip happyCustomerSound;
    SoundClip unSatCustomerSound;
    SoundClip orderRecieveSound;
    Ref<Image> OrderTimer;
    CustomerStatus status = CustomerStatus::idle;
    float orderTime = 0;  ///< Seconds left to serve the order.
    float totalTime = 0;

    void InitializeCustomer(int tableId, int number);
    /// Only then does it take a delivery.
    bool IsWaitingForOrder() const { return status == CustomerStatus::waitForOrder; }
    /// Judges the dishes and starts to respond; true if they are the order. Matched dishes are taken from the list.
    bool OnDeliverOrder(std::vector<DeliveredItemProp>& deliverdItems);
    int CalculateTimeBasedRatingPoints() const;

private:
    void OnFrame(float dt) override;

    void DecideOrderFromMenu();
    void CalculateOrderPrice();
    void CalculateOrderTime();
    void UpdateItemImgs();

    void WalkTo(Vec3 destination);
    void Leave();
    float DistanceToDestination() const;
    void CheckArrival();
    void CountDown(float dt);
    Routine StartOrder();
    Routine CustomerRespond(int happyVal, std::string responseMsg);
    void Complain(const std::string& message) const;
    /// Returns the seconds until the customer gets up.
    float StartEating();
    void OffEatingAnimation();
    Table& OwnTable() const;

    Ref<Animator> anim;
    Ref<NavAgent> agent;
    Ref<SceneObject> targetSittingPoint;
    OrderCard* orderUIDisplayRef = nullptr;
    Vec3 startPosition{0};
    int customerTableId = 0;
    int orderNumber = 0;
};

}  // namespace ember
