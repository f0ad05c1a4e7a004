/*
 * Ties the lessons to the course of a level. Once registered with the game manager, it answers
 * each level start by clearing the old state, bringing the tutorial data up to date with the
 * kitchen and refilling the object lists; OnLevelStart comes last, so the lessons begin with both
 * in place. The same object carries the tutorial pause and its resume, lifts a seat's coins over
 * the tap blocker until they are collected, and keeps completions through the save provider.
 */
#include "game/tutorials/controller/TutorialController.h"

#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/kitchen/stations/food/ContainerControl.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

REGISTER(TutorialController)

namespace {

DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

// Null covers both a lacking provider and a provider without a handler, so callers need one test.
SaveSpace::TutorialDataHandler* Completions() {
    auto* provider = Provider();
    return provider && provider->tutorialhandler ? provider->tutorialhandler.TryGet() : nullptr;
}

} // namespace

void TutorialController::Awake() {
    instance = Ref(this);
}

void TutorialController::OnDestroy() {
    // Cleared only while it still names this object; a controller that has since taken the place
    // in its own Awake stays reachable.
    if (instance.SameAs(Ref(this))) instance = {};
}

void TutorialController::Start() {
    // Outside chef-driven mode ShowGuideTooltip takes a left guide's place from here, and
    // PlaceCharacter may still pull its x inside the canvas. A right guide is placed from the
    // lower right corner instead.
    characterPositions = {};
    characterPositions.Add(TOOLTIPCHARPOSITION::RIGHT_TOP, Vec2{850, 100});
    characterPositions.Add(TOOLTIPCHARPOSITION::RIGHT_MIDDLE, Vec2{850, -100});
    characterPositions.Add(TOOLTIPCHARPOSITION::RIGHT_BOTTOM, Vec2{850, -300});
    characterPositions.Add(TOOLTIPCHARPOSITION::LEFT_TOP, Vec2{-300, 100});
    characterPositions.Add(TOOLTIPCHARPOSITION::LEFT_MIDDLE, Vec2{-300, -100});
    characterPositions.Add(TOOLTIPCHARPOSITION::LEFT_BOTTOM, Vec2{-300, -300});
    RegisterWithGameManager();
}

void TutorialController::RegisterWithGameManager() {
    auto manager = GameManager::instance;
    // The flag allows one registration at a time. Without a game manager it stays false, so a
    // later call can still register.
    if (!manager || registeredLevelStart) return;
    manager->RegisterLevelStartedCallback(Delegate<>(this, &TutorialController::LevelStarted));
    registeredLevelStart = true;
}

void TutorialController::OnDisable() {
    if (!registeredLevelStart) return;
    if (auto manager = GameManager::instance)
        manager->UnRegisterLevelStartedCallback(Delegate<>(this, &TutorialController::LevelStarted));
    // Cleared even when the manager is already gone, or RegisterWithGameManager would refuse to
    // register again.
    registeredLevelStart = false;
}

void TutorialController::SetIsGamePausedOnTut(bool value) {
    if (m_isGamePausedOnTutorial == value) return;
    // Stored before the event is raised, so a listener that asks isGamePausedOnTut gets the new
    // state.
    m_isGamePausedOnTutorial = value;
    OnTutorialStateChanged(value);
}

void TutorialController::LevelStarted() {
    isTutorialShown = false;
    FindTutorialComponents();
    totalTutorialCustomers = 0;
    currentTutorialCustomer = 0;
    auto* provider = Provider();
    _currentLevelNum = provider ? provider->levelNumber() : 0;
    auto manager = GameManager::instance;
    _levelDataHandler = manager ? manager->levelDataHandler : Ref<LevelDataHandler>();
    _currentLevelData = _levelDataHandler ? _levelDataHandler->currentLoadedLevel : Shared<LevelData>();
    // Data once read is kept for later levels; after a failed read it is still empty and the next
    // level start tries again.
    if (!tutorialData)
        Try("Tutorial data", [&] {
            tutorialData = TutorialData::ReadForCuisine(tutorialDataFile);
            if (!tutorialData) QelDebug::LogError("No tutorial data for " + tutorialDataFile);
        });
    // The guides are mapped from the kitchen's own food and station tables.
    if (tutorialData && manager && manager->foodData1) tutorialData->_foodData = *manager->foodData1;
    if (tutorialData && manager && manager->stationsHandler) {
        // Emptied first because the data outlives the level: otherwise each start would add its
        // stations to those of the one before.
        tutorialData->stationData = {};
        for (auto& station : manager->stationsHandler->stationControls)
            if (station) tutorialData->stationData.Add(station->stationData);
    }
    if (tutorialData && provider && provider->remoteDataHandler)
        if (auto remote = provider->remoteDataHandler->GetCustomerTypeData())
            tutorialData->ApplyRemoteCustomerTypes(remote->customerList);
    // Only a tutorial pause left from before is ended: the level start holds its own clock until the kitchen is
    // in view, and a resume now would start it early.
    CancelInvoke("PauseGameOnTutorial");
    // The cancel above drops a pause that is only scheduled; this ends one already in force.
    if (m_isGamePausedOnTutorial) ResumeGameAfterTutorial();
    CopyKitchenLists();
    _player = manager ? manager->playerController : Ref<PlayerMovementController>();
    if (_levelDataHandler)
        _levelDataHandler->RegisterResultCallbackForTutorial(
            Delegate<bool>(this, &TutorialController::OnLevelResultForTutorials));
    auto* settings = DevSettings::instance.TryGet();
    // A kitchen tried on its own, with no screen flow around it, is played without the lessons.
    bool inGame = static_cast<bool>(FindObjectOfType<Kelvane::ScreenFlow::ScreenFlow>());
    // Without a DevSettings object the lessons run. With showTutorial off, all the preparation
    // above has still been done and only the lessons are left out.
    if (inGame && (!settings || settings->data.showTutorial)) OnLevelStart();
}

void TutorialController::CopyKitchenLists() {
    auto manager = GameManager::instance;
    // Emptied before the handlers are tested, so a missing handler leaves empty lists rather than
    // the previous level's objects.
    stationControls = {};
    customerControls = {};
    containerControls = {};
    if (manager && manager->stationsHandler) {
        stationControls = manager->stationsHandler->stationControls;
        containerControls = manager->stationsHandler->containerControls;
    }
    if (manager && manager->customerHandler) customerControls = manager->customerHandler->customersList;
    // Stations, then seats, then containers: 4, 5 and 2 of them give 11 entries.
    inputAcceptorList = {};
    for (auto& s : stationControls)
        inputAcceptorList.Add(Ref<ABaseStation>(s));
    for (auto& s : customerControls)
        inputAcceptorList.Add(Ref<ABaseStation>(s));
    for (auto& s : containerControls)
        inputAcceptorList.Add(Ref<ABaseStation>(s));
}

// Asks the level data, while IsTutorialAvailable reads a counter that LevelStarted sets to 0. Just
// after that reset, a level with 2 tutorial customers gives true here and false there.
bool TutorialController::isFoodTutorialAvailable() const {
    return _currentLevelData && _currentLevelData->GetTotalTutorialCustomers() >= 1;
}

void TutorialController::OnCoinShown(Ref<CustomerControl> seat) {
    // With the blocker off nothing covers the coins, so the seat is neither lifted nor listened
    // to.
    if (!seat || !seat->IsCoinOnTable() || !clickDisablePatch || !clickDisablePatch->ActiveSelf()) return;
    seat->RegisterCoinCollectedCallback(Delegate<Ref<CustomerControl>>(this, &TutorialController::OnCoinsCollected));
    // The coins are pictures of the seat here, so the seat rises with them and takes the tap above the blocker.
    GetSpecificObjectUp(seat->ObjectRef(), 1);
}

// Undoes OnCoinShown. The drop gives each renderer back the layer and order remembered at its
// first lift.
void TutorialController::OnCoinsCollected(Ref<CustomerControl> seat) {
    if (!seat) return;
    seat->UnRegisterCoinCollectedCallback(Delegate<Ref<CustomerControl>>(this, &TutorialController::OnCoinsCollected));
    ResetUpCoins(seat->ObjectRef());
}

void TutorialController::OnLevelResultForTutorials(bool won) {
    levelResultForTutorials(won);
}

void TutorialController::PauseGameOnTutorial() {
    // Listeners of OnTutorialStateChanged run here, before the game manager is told to pause.
    SetIsGamePausedOnTut(true);
    if (auto manager = GameManager::instance) manager->SelectivePause(true, true, true, true, false);
}

// Setting an unchanged flag raises no event, but SelectiveResume is called regardless. A caller
// that must not start the clocks has to test the flag first, as LevelStarted does.
void TutorialController::ResumeGameAfterTutorial() {
    SetIsGamePausedOnTut(false);
    if (auto manager = GameManager::instance) manager->SelectiveResume();
}

void TutorialController::ResetTutorial() {
    if (clickDisablePatch) clickDisablePatch->SetActive(false);
    // Makes TutorialCondition true again. isTutorialOn and the second blocker stay as they are;
    // EndLessonTaps resets those too.
    isLastObjectWrong = false;
}

void TutorialController::SaveDataForTutorial(TUTORIALID id) {
    // The enum value's name is the saved key, so renaming a value loses the completions stored
    // under its old name.
    SaveDataForTutorial(EnumName(id));
}

void TutorialController::SaveDataForTutorial(const std::string& id) {
    auto* completions = Completions();
    if (!completions) return;
    // Marked before the save, so that the save includes it.
    completions->SetTutorialCompleted(id);
    if (auto* provider = Provider()) provider->SaveAllGame();
}

bool TutorialController::IsTutorialCompleted(TUTORIALID id) {
    return IsTutorialCompleted(EnumName(id));
}

bool TutorialController::IsTutorialCompleted(const std::string& id) {
    auto* completions = Completions();
    // Without a handler the answer is false: a completion that cannot be looked up counts as not
    // done.
    return completions && completions->IsTutorialCompleted(id);
}

// Compares the exact name of the station's enum value. Several stations can match; the result is
// empty when none does or before the lists are filled.
List<Ref<StationControl>> TutorialController::GetStationList(const std::string& stationNumString) const {
    List<Ref<StationControl>> found;
    for (auto& station : stationControls)
        if (station && EnumName(station->station) == stationNumString) found.Add(station);
    return found;
}

bool TutorialController::IsChefDriven() const {
    // True implies that tutorialData is set; ShowGuideTooltip relies on this when it reads
    // tooltipYOffset without a test of its own.
    return tutorialData && tutorialData->isChefDrivenTutorial;
}

bool TutorialController::IsHighlightCircleMode() const {
    return tutorialData && tutorialData->isHighlitedCircle;
}

void TutorialController::FireTutorialAnalytics(const std::string& name) {
    if (name.empty()) return;
    AnalyticsMediator::CallByName(name);
    AnalyticsMediator::SendEvent(name);
}
