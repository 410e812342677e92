/*
 * Sorts objects that cross the volume by tag: customers go to the door, and the player ends the
 * game. The two roles are independent, so one volume can have both.
 */
#include "game/core/trigger_detecter.h"

#include "game/core/door_open.h"
#include "game/core/game_controller.h"
#include "game/core/ids.h"

namespace ember {

void TriggerDetecter::OnTriggerEnter(SceneObject& other) {
    if (door && other.tag == Tag::customer) door->OnCustomerOpenDoor(other);
    if (dayEndTrigger && other.tag == Tag::player) GameController::instance->OnEndGame();
}

void TriggerDetecter::OnTriggerExit(SceneObject& other) {
    if (door && other.tag == Tag::customer) door->OnCustomerLeaveTrigger(other);
}

}  // namespace ember
