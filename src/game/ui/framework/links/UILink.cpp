/*
 * Carries the game's requests to the interface and the interface's screen changes back to the
 * game. Level results and navigation become switches on the screen flow, with an event variant
 * chosen while an event is running, and live level numbers pass to the kitchen screen when one is
 * set. Awake claims the shared instance and OnDestroy gives it up. Start and Update keep it
 * subscribed to the current screen flow, whose change notice sets the camera input and starts the
 * interaction report.
 */
#include "game/ui/framework/links/UILink.h"
#include "game/events/EventManager.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/analytics/timing/FunTimeManager.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/PopupLinkState.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/levelscreens/GoalNotReachedScreenController.h"
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/ui/levelscreens/LevelFailedScreenController.h"
#include "game/ui/levelscreens/LevelGoalsScreenController.h"
#include "game/ui/levelscreens/LevelNotCompletedScreen.h"
#include "game/ui/starcollection/StarCollectionScreenController.h"
#include "game/ui/worldmap/WorldScreenController.h"

REGISTER(UILinkBase)
REGISTER(UILink)

Ref<UILink> UILink::instance;

namespace {

constexpr float levelCompletedDelay = 0.5f;

// Needs a loaded screen flow, as the pointer is used unchecked. CanOpenScreen and OnScreenChanged
// read the pointer themselves because they also have an answer without one.
UI::VxScreenFlow& Flow() {
    return *UI::VxScreenFlow::_sMyscreenFlow;
}

bool AllPopupsClosed() {
    return PopupLinkState::AllPopupClosed();
}

Ref<LifeManager> Lives() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
}

} // namespace

void UILink::Awake() {
    ClaimSingleInstance(instance, *this);
}

void UILink::OnDestroy() {
    ReleaseSingleInstance(instance, *this);
}

void UILink::Start() {
    ListenToScreenFlow();
}

// Asks again each frame because a scene load can replace the flow after Start has run.
void UILink::Update() {
    ListenToScreenFlow();
}

void UILink::ListenToScreenFlow() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    // Comparing with the flow already listened to keeps the handler from being added again every
    // frame; a different flow gets its own subscription once.
    if (!flow || flow == listenedFlow) return;
    listenedFlow = flow;
    flow->screenChanged.Add(this, &UILink::OnScreenChanged);
}

bool UILink::InsideEvent() {
    return EventManager::IsInsideEvent();
}

void UILink::ShowLevelGoals() {
    StartRoutine(CallDelayedShowInitialGoals());
}

Routine UILink::CallDelayedShowInitialGoals() {
    // Checks once per frame with no time limit; when the screen is already registered the goals
    // show without a wait.
    while (!levelGoals)
        co_await WaitFrame();
    levelGoals->ShowInitLevelGoals();
}

void UILink::StarReachedCallback() {
    if (starCollection) starCollection->StarReached();
}

void UILink::RefreshIngamePowerUps() {
    if (kitchen) kitchen->InitPowerUpPanel(false);
}

void UILink::StarReachedDiaryCallback() {
    if (resturant) resturant->StarReachDiaryCallBack();
}

void UILink::LevelCompleted() {
    // The delay and the screen to follow are stored before the switch, so both are in place when
    // the delay screen comes up.
    delayScreenDelay = levelCompletedDelay;
    postDelayScreen = InsideEvent() ? Flow().eventLevelCompletedScreen : Flow().levelCompletedScreen;
    Flow().SwitchToScreen(Flow().delayScreen);
}

void UILink::LevelNotCompleted() {
    Flow().SwitchToScreen(InsideEvent() ? Flow().eventLevelNotCompletedScreen : Flow().levelNotCompletedScreen);
}

void UILink::GoalNotReached() {
    Flow().SwitchToScreen(InsideEvent() ? Flow().eventGoalNotReachedScreen : Flow().goalNotReachedScreen);
}

void UILink::ShowRestaurantScreen() {
    Flow().SwitchToScreen(Flow().resturantScreen);
}

void UILink::ShowStackScreen() {
    Flow().SwitchToScreen(Flow().stackScreen);
}

void UILink::ShowPauseScreenOnHomeButton() {
    if (auto audio = AudioController::instance) audio->PlayPauseSFX();
    // Recorded before the switch, so the pause screen already has the kitchen as its way back.
    Flow().backScreenElement = Flow().kitchenScreen;
    Flow().SwitchToScreen(Flow().pauseScreenMainMenu);
}

bool UILink::CanOpenScreen() const {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    // No touch or one touch passes, two or more refuse; a missing flow also gives false.
    return Input::TouchCount() < 2 && flow && flow->isScreenSwitched;
}

void UILink::OnScreenChanged(Screens screen) {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    QelDebug::Log(Format("#ScreenChanged - Current Screen : {0} = Last Screen - {1}", EnumName(screen),
                         flow ? EnumName(flow->lastActiveScreen) : std::string_view("None")));
    if (auto game = GameLink::instance) {
        // Camera input needs both a map or hub screen and no open popup: World with a popup over
        // it disables the input, just as Kitchen does.
        if ((screen == Screens::World || screen == Screens::Resturant) && AllPopupsClosed())
            game->EnableCameraInput(true);
        else
            game->DisableCameraInput();
    }
    StartRoutine(FunTimeTrackingCall(screen));
}

Routine UILink::FunTimeTrackingCall(Screens screen) {
    // The scene name is read at the end of the frame, not in the middle of the screen change.
    co_await WaitEndOfFrame();
    // Matches the text anywhere in the scene name, and matters only for the customization screen;
    // the other two screens report in any scene.
    bool inGame = SceneManager::ActiveScene().Name().find("Game_") != std::string::npos;
    if (screen == Screens::Resturant || screen == Screens::NarrativeMain ||
        (screen == Screens::PlayerCustomizationPrefab && inGame)) {
        FunTimeManager::TrackUserInteractiveScreenEvent();
        FunTimeManager::SubmitReport();
    }
}

void UILink::SubtractOneLife() {
    Lives()->SubtractLife();
}

void UILink::UpdateRaminingCustomer(int n) {
    if (kitchen) kitchen->UpdateRaminingCustomer(n);
}

void UILink::UpdateTimer(int seconds, float fill) {
    if (kitchen) kitchen->UpdateTimer(seconds, fill);
}

void UILink::ResetTimer(int seconds, float fill) {
    if (kitchen) kitchen->ResetTimer(seconds, fill);
}

void UILink::UpdateGoal(int value) {
    if (kitchen) kitchen->UpdateGoal(value);
}

void UILink::UpdateSubGoal(int value) {
    if (kitchen) kitchen->UpdateSubGoal(value);
}

void UILink::UpdateTertiaryGoal(int value) {
    if (kitchen) kitchen->UpdateTertiaryGoal(value);
}

void UILink::CoinCollected(Vec3 position, int coins, int tip, std::function<void()> callback) {
    // The callback is handed on to the kitchen screen; without one it is dropped and not run.
    if (kitchen) kitchen->CoinCollected(position, coins, tip, std::move(callback));
}

void UILink::ShowPatienceCollectedEffect(float patience, Vec3 position) {
    if (kitchen) kitchen->PatienceEffectOnCoinCollect(patience, position);
}

void UILink::AddOneLife() {
    Lives()->AddLife(1);
}
