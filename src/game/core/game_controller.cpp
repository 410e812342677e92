/*
 * Leads a play session: it places the player, starts the scene, moves the day through its three
 * states and keeps the play-time and advert timers. InitializeGame sets up the managers over
 * several frames and ends in the intro or straight in OnFinishCutScene. OnStartDay starts the
 * customers and the clock, whose end comes back as OnDayEnd. OnFrame runs both timers until
 * OnEndGame sets gameEnded.
 */
#include "game/core/game_controller.h"

#include <cmath>

#include "engine/application.h"
#include "engine/log.h"
#include "game/ads_mediation/ads_mediation_manager.h"
#include "game/business/customer_manager.h"
#include "game/core/environment_manager.h"
#include "game/core/game_manager.h"
#include "game/core/interactable_objects.h"
#include "game/core/player_data_manager.h"
#include "game/core/settings.h"
#include "game/core/shortcuts.h"
#include "game/core/singleton.h"
#include "game/core/sound_controller.h"
#include "game/interface/cut_scene_manager.h"
#include "game/interface/instruction_task_manager.h"
#include "game/interface/tutorial_manager.h"
#include "game/interface/ui_controller.h"
#include "game/kitchen/kitchen_inventory.h"

namespace ember {
namespace {

constexpr float kAdvertWarningSeconds = 5;
constexpr int kNoCountdown = -1;

// Returns a reference, so writes through it change the player's record itself.
PlayerData& Record() {
    return PlayerDataManager::instance->playerData;
}

int PostErrand(const char* text) {
    return InstructionTaskManager::instance->AddTask(text, InstructionTaskManager::kErrandPriority);
}

// On day 3 the prefix "DayStarted_" gives the event "DayStarted_3", with 3 as its value as well.
void ReportDay(std::string_view prefix) {
    ReportEvent(fmt::format("{}{}", prefix, Record().day), "DayNumber", Record().day);
}

}  // namespace

void GameController::OnCreate() {
    ClaimInstance(*this);
}

void GameController::OnStart() {
    App().Time().SetTimeScale(1);
    StartRoutine(InitializeGame());
    dayEndArrow->SetActive(false);
    canPickItem = true;
}

// The instance check keeps an object that is not the current controller from saving.
void GameController::OnDestroy() {
    // The kitchen saves its goods now, so the cash that paid for them must be saved too.
    if (instance == this) PlayerDataManager::instance->Save();
}

Routine GameController::InitializeGame() {
    dayStatus = DayStatus::beforeStart;
    PlacePlayer();
    co_await NextFrame();
    co_await NextFrame();

    UIController::instance->InitializeUI();
    // Winds the clock without starting it; OnStartDay does that.
    EnvironmentManager::instance->SetEnvironmentLights();
    endDayTrigger->SetActive(false);
    ChangeGameStatus.Raise(true);
    co_await NextFrame();

    GameManager::instance->EnableLoadingScreen(false);
    GameSoundController::instance->OnChangeMusicGamePlay();
    Setting::gameClosed.Set(false);
    if (Setting::introSeen.IsOn()) {
        OnFinishCutScene();
    } else {
        // Switches off the object above the camera until OnFinishCutScene brings it back, along
        // with the play interface.
        MainCamera->Parent()->SetActive(false);
        UIController::instance->ShowGamePlayUI(false);
        CutSceneManager::instance->ShowTutorial();
    }
    SetTaskInstructions();
}

void GameController::PlacePlayer() {
    playerPlaced_ = true;
    PlayerData& record = Record();
    // isFirstSpawn is true once a position has been recorded, so the saved place is used only on a
    // later start with the tutorial unfinished. Otherwise the starting point goes into the record,
    // and the player is left where the scene has it.
    if (record.isFirstSpawn && !Setting::tutorialDone.IsOn()) {
        player->SetPosition(record.playerPosition);
        player->SetRotation(record.playerRotation);
        return;
    }
    record.isFirstSpawn = true;
    record.playerPosition = playerStartingPoint->Position();
    record.playerRotation = playerStartingPoint->Rotation();
}

void GameController::UpdatePlayerPosition() const {
    // Before its start the controller has not yet put the player where the record says.
    if (Setting::tutorialDone.IsOn() || !playerPlaced_) return;
    Record().playerPosition = player->Position();
    Record().playerRotation = player->Rotation();
}

void GameController::SetTaskInstructions() {
    if (!KitchenInventory::instance->isHaveMenuItemInTodaysPanel()) {
        UIController::instance->UpdateTaskInstruction(PostErrand("Add Dishes To Menu"));
    }
    // This errand is posted at each start, the one above only while today's menu is empty.
    shopSignRef->AddTaskInstruction(PostErrand("Change Shop Sign To Open"));
}

void GameController::OnFinishCutScene() {
    MainCamera->Parent()->SetActive(true);
    UIController::instance->ShowGamePlayUI(true);
    // Makes the next start skip the cut scene and call this method directly.
    Setting::introSeen.Set(true);
    if (!Setting::tutorialDone.IsOn()) TutorialManager::instance->StartTutorial();
}

void GameController::OnFinishTutorial() {
    Setting::tutorialDone.Set(true);
    UIController::instance->PanelActiveOnTutrialEnd();
}

void GameController::OnStartDay() {
    dayStatus = DayStatus::started;
    CustomerManager::instance->StartToPlaceOrder();
    UIController::instance->OnStartDay();
    EnvironmentManager::instance->StartEnvironmentCycle();
    ReportDay("DayStarted_");
}

void GameController::OnDayEnd() {
    dayStatus = DayStatus::ended;
    CustomerManager::instance->EndDay();
    PlayerDataManager::instance->UpdateDay();
    UIController::instance->EndDay();
    endDayTrigger->SetActive(true);
    PostErrand("Day is Ended. Go to you home and take some rest");
    ReportDay("DayEnd_");
}

void GameController::OnEndGame() {
    // A second call has no effect, so the interface is told of the end once.
    if (gameEnded) return;
    gameEnded = true;
    UIController::instance->OnGameEnd();
}

void GameController::ItemsEvent(std::string_view itemName) const {
    const std::string name(itemName);
    // The prefix tells when in the day the event came: "Coal_inSp" becomes "BS_Coal_inSp" before
    // the day starts and "BTW_Coal_inSp" during it.
    switch (dayStatus) {
        case DayStatus::beforeStart: return ReportEvent("BS_" + name, "before_Day");
        case DayStatus::started: return ReportEvent("BTW_" + name, "btw_day");
        case DayStatus::ended: return ReportEvent("AS_" + name, "After_day");
    }
}

void GameController::OnFrame(float dt) {
    LogDeveloper("{}HERERERE", gameEnded ? "True" : "False");
    if (gameEnded) return;
    ReportPlayTime(dt);
    CountDownToAdvert(dt);
}

void GameController::ReportPlayTime(float dt) {
    timer += dt;
    if (timer < firebaseInterval) return;
    ReportEvent(fmt::format("Q_{}", firebaseCount), "FourMins", firebaseCount);
    // Restarts from zero, so the part of a frame past the interval is not carried over.
    timer = 0;
    ++firebaseCount;
}

void GameController::CountDownToAdvert(float dt) {
    UIController& ui = *UIController::instance;
    auto& adverts = *AdsMediationManager::instance;
    // With an interval of 60, no countdown shows for the first 55 seconds. After that floor(60 -
    // adTimer) gives 4, 3, 2, 1, and the advert is shown at 0, soon after adTimer passes 59.
    if (adTimer < inGameAutoAdTimer - kAdvertWarningSeconds) {
        adTimer += dt;
        ui.UpdateAdsTimer(kNoCountdown);
        return LogDeveloper("Check for add");
    }
    // adTimer stands still while no advert can be shown, so the countdown later goes on from the
    // same point.
    if (!adverts.CanShowStaticInterstitial()) {
        LogDeveloper("else");
        return ui.UpdateAdsTimer(kNoCountdown);
    }

    LogDeveloper("Can show static ad");
    adTimer += dt;
    const int secondsLeft = static_cast<int>(std::floor(inGameAutoAdTimer - adTimer));
    ui.UpdateAdsTimer(secondsLeft);
    if (secondsLeft > 0) return;
    adverts.ShowStaticInterstitial();
    adTimer = 0;
    LogDeveloper("{}SHOW INTERSTIAL AD", adTimer);
}

}  // namespace ember
