/*
 * Makes the recipe from which customers are built: a body with collider, navigation agent,
 * animator, sounds and order bubble. Nothing is built until the returned function is called with a
 * parent, and each call makes a new body. The animator's states are driven by the parameters
 * "sit", "moving" and "happy".
 */
#include "scenes/business/customer_template.h"

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/business/customer.h"
#include "game/core/ids.h"
#include "scenes/business/order_bubble.h"

namespace ember {
namespace {

constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.7f;
/// Metres a second: a hungry walk, as the player is waiting for it. The walk clip is made for kStrollSpeed.
constexpr float kWalkSpeed = 2;
constexpr float kStrollSpeed = 1.4f;

void AddMoods(Animator& animator, const Model& model) {
    // The clip is sped up by 2 / 1.4, about 1.43, so that the feet keep pace with the agent and do
    // not slide.
    animator.AddState({"walk", model.FindClip("walk"), true, kWalkSpeed / kStrollSpeed});
    for (const char* state : {"sit", "eat"}) animator.AddState({state, model.FindClip(state)});
    for (const char* state : {"happy", "unhappy"}) animator.AddState({state, model.FindClip(state), false});

    animator.AddTransition({"", "sit", {Condition::Triggered("sit")}});
    animator.AddTransition({"", "walk", {Condition::Is("moving", true)}});
    // The sign of "happy" picks the reaction, and 0 picks neither, so a seated customer stays as
    // he is until he is rated.
    animator.AddTransition({"sit", "happy", {Condition::Greater("happy", 0)}});
    animator.AddTransition({"sit", "unhappy", {Condition::Less("happy", 0)}});
    // A pleased customer goes on to eat, while a displeased one sits down to wait again.
    animator.AddTransition({.from = "happy", .to = "eat", .atEnd = true});
    animator.AddTransition({.from = "unhappy", .to = "sit", .atEnd = true});
}

}  // namespace

Template CustomerTemplate(const Model& model) {
    // The model is held by reference, so it must outlive the template.
    return [&model](SceneObject& parent) -> SceneObject& {
        SceneObject& body = model.Instantiate(&parent);
        body.tag = Tag::customer;
        body.SetLayer(Layer::people);
        // The centre is half the height up, at 0.85 m, so the capsule stands on the body's origin.
        body.Add<CapsuleCollider>(kUp * (kHeight / 2), kRadius, kHeight);
        auto& agent = body.Add<NavAgent>();
        agent.speed = kWalkSpeed;
        agent.SetEnabled(false);  // Until it has been put at its spawn point.
        AddMoods(body.Add<Animator>(), model);

        auto& customer = body.Add<Customer>();
        customer.happyCustomerSound = LoadClip("customer_happy");
        customer.unSatCustomerSound = LoadClip("customer_unhappy");
        customer.orderRecieveSound = LoadClip("customer_order");
        // The bubble hangs from the customer's object and fills in the customer's own fields, so
        // the component must exist first.
        AddOrderBubble(customer);
        return body;
    };
}

}  // namespace ember
