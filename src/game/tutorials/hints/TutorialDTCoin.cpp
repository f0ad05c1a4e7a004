/*
 * Glides a hand between waiting coins when at least two customers have some to collect. Init and
 * each customer exit queue a delayed check; CheckCoinCollectDT then takes the first and last
 * customer by name as the ends, and ShowTutorialHand runs the glide. When it finishes, the hand
 * fades out and another check is queued, so the glides repeat until fewer than two customers
 * qualify or SwitchOff ends them. delayCoinCollectTween holds the one pending check, and isHandOn
 * tells the resume routine whether a glide was under way.
 */
#include "game/tutorials/hints/TutorialDTCoin.h"

#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/stations/StationHandReference.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/DynamicHintRule.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>

REGISTER(TutorialDTCoin)

namespace {

// The fade-in runs during the first 0.1 seconds of the glide and the fade-out follows it, so one
// pass takes about 2 seconds, plus the delay before the next check.
constexpr float GlideSeconds = 1.5f;
constexpr float FadeInSeconds = 0.1f;
constexpr float FadeOutSeconds = 0.5f;

// Falls back to the customer's own object when it carries no reference point. ShowTutorialHand
// tells the two apart before it moves anything.
Ref<Object> HandReference(const Ref<CustomerControl>& customer) {
    auto reference = customer->ObjectRef()->GetComponentInChildren<StationHandReference>(true);
    return reference ? reference->ObjectRef() : customer->ObjectRef();
}

// The gliding hand fades as a whole: through its canvas group when it has one, else through its sprite.
void SetHandAlpha(const Ref<Object>& hand, float alpha) {
    if (auto group = hand->GetComponentInChildren<CanvasGroup>(true)) {
        group->alpha = alpha;
    } else if (auto sprite = hand->GetComponentInChildren<SpriteRenderer>(true)) {
        sprite->color.a = alpha;
    }
}

// Looks for a canvas group first, as SetHandAlpha does, so the fade works on the alpha that was
// set there.
Tween FadeHand(const Ref<Object>& hand, float alpha, float seconds) {
    if (auto group = hand->GetComponentInChildren<CanvasGroup>(true))
        return Tween::Fade(Ref<Component>(group), alpha, seconds);
    return Tween::Fade(hand, alpha, seconds);
}

// A fade may run on a child's canvas group, so killing only the hand object's own tweens would
// leave it going.
void KillHandTweens(const Ref<Object>& hand) {
    Tweens::Kill(*hand);
    for (const auto& part : hand->GetComponentsInChildren<Component>(true))
        Tweens::Kill(*part);
}

} // namespace

void TutorialDTCoin::Start() {
    auto controller = TutorialController::instance;
    if (!controller) return;
    tutHandStatic = controller->tutHandStatic;
    tutHandAnimated = controller->tutHandAnimated;
    controller->OnTutorialStateChanged.Add(this, &TutorialDTCoin::InGameFTUEStatus);
}

void TutorialDTCoin::Init() {
    auto entry = DynamicHintRule::Data() ? DynamicHintRule::ForCuisine(DynamicHintRule::Data()->dynamicCoinTuts,
                                                                       DynamicHintRule::CurrentCuisineId())
                                         : std::nullopt;
    _currentCuisineCoinTutData = entry.value_or(GameRemoteData::DynamicCoinTutData{});
    auto level = DynamicHintRule::CurrentLevel();
    worldNumber = level.world;
    cuisineNumber = level.cuisine;
    levelNumber = level.level;
    dtCoinOn = _currentCuisineCoinTutData.isOn;
    dtCoinStartLevelNum = _currentCuisineCoinTutData.dynamicTutorialStartLevel;
    dtCoinEndLevelNum = _currentCuisineCoinTutData.dynamicTutorialEndLevel;
    auto controller = TutorialController::instance;
    isInGameFTUE_Running = controller && controller->isTutorialOn;
    // Clears a hand left from an earlier run even if the hint turns out to be off. The empty
    // callback means no further check is queued by it.
    HideTutorialHand({});
    if (!DynamicHintRule::Switched(&DevSettingsData::showDTCoin) || !IsDTCoinAvailable() || isInGameFTUE_Running)
        return;
    // Coins already waiting when the hint starts, as after a scripted tutorial, are noticed
    // without another customer having to leave.
    CheckDTWithDelay();
    RegisterCallbacks();
}

// Judges by the values Init copied, which SwitchOff sets back to off and zero.
bool TutorialDTCoin::IsDTCoinAvailable() const {
    return DynamicHintRule::InWindow(dtCoinOn, dtCoinStartLevelNum, dtCoinEndLevelNum, levelNumber);
}

// Repeated states are dropped. When a tutorial ends, Init loads the window again that SwitchOff
// cleared.
void TutorialDTCoin::InGameFTUEStatus(bool isTutorialOn) {
    if (isTutorialOn == isInGameFTUE_Running) return;
    if (isTutorialOn) {
        isInGameFTUE_Running = true;
        SwitchOff();
    } else {
        Init();
    }
}

void TutorialDTCoin::SwitchOff() {
    UnRegisterCallbacks();
    dtCoinOn = false;
    dtCoinStartLevelNum = dtCoinEndLevelNum = 0;
    // A check or a glide left running would bring the hand back during a scripted tutorial or after the level.
    delayCoinCollectTween.Stop();
    if (tutHandStatic) KillHandTweens(tutHandStatic);
    // Hides without a fade: HideTutorialHand would keep the hand in view for another half second.
    HideTutorialHandForcely();
}

// Init can run more than once, and subscribed keeps the listeners from being added twice.
// UnRegisterCallbacks has to mirror every registration made here.
void TutorialDTCoin::RegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || subscribed) return;
    subscribed = true;
    game->RegisterGamePausedCallback(Delegate<>(this, &TutorialDTCoin::OnGamePaused));
    game->RegisterGameResumedCallback(Delegate<>(this, &TutorialDTCoin::OnGameResumed));
    if (auto rules = game->levelDataHandler) {
        rules->RegisterLevelResultCallback(Delegate<bool>(this, &TutorialDTCoin::LevelResult));
        rules->RegisterGraceLevelTaken(Delegate<>(this, &TutorialDTCoin::OnGraceLevelTaken));
    }
    if (auto customers = game->customerHandler) {
        customers->RegisterCustomerExitStartedCallback(
            CustomerHandler::SeatListener(this, &TutorialDTCoin::OnCustomerExitStarted));
        customers->RegisterCoinCollectedCallback(
            CustomerHandler::SeatListener(this, &TutorialDTCoin::OnCoinsCollected));
    }
}

void TutorialDTCoin::UnRegisterCallbacks() {
    auto game = GameManager::instance;
    if (!game || !subscribed) return;
    subscribed = false;
    game->UnRegisterGamePausedCallback(Delegate<>(this, &TutorialDTCoin::OnGamePaused));
    game->UnRegisterGameResumedCallback(Delegate<>(this, &TutorialDTCoin::OnGameResumed));
    if (auto rules = game->levelDataHandler) {
        rules->UnRegisterLevelResultCallback(Delegate<bool>(this, &TutorialDTCoin::LevelResult));
        rules->UnRegisterGraceLevelTaken(Delegate<>(this, &TutorialDTCoin::OnGraceLevelTaken));
    }
    if (auto customers = game->customerHandler) {
        customers->UnRegisterCustomerExitStartedCallback(
            CustomerHandler::SeatListener(this, &TutorialDTCoin::OnCustomerExitStarted));
        customers->UnRegisterCoinCollectedCallback(
            CustomerHandler::SeatListener(this, &TutorialDTCoin::OnCoinsCollected));
    }
}

// Tweens are paused on the parts too, since the fade may run on a child. isHandOn is left alone so
// that resuming knows whether to start the glide again.
void TutorialDTCoin::OnGamePaused() {
    if (!tutHandStatic) return;
    tutHandStatic->SetActive(false);
    Tweens::Pause(*tutHandStatic);
    for (const auto& part : tutHandStatic->GetComponentsInChildren<Component>(true))
        Tweens::Pause(*part);
}

void TutorialDTCoin::OnGameResumed() {
    StartRoutine(ShowTutorialHandTemp());
}

void TutorialDTCoin::LevelResult(bool) {
    SwitchOff();
}

void TutorialDTCoin::OnCustomerExitStarted(Ref<CustomerControl>) {
    CheckDTWithDelay();
    SetAnimatedHand(false);
}

void TutorialDTCoin::OnCoinsCollected(Ref<CustomerControl>) {
    SetAnimatedHand(false);
}

// Each call replaces the pending wait, so customers who leave close together are judged once. With
// a delay of 2 seconds and exits at 0 and 1, the check runs at 3.
void TutorialDTCoin::CheckDTWithDelay() {
    delayCoinCollectTween.Stop();
    delayCoinCollectTween = StartRoutine(DelayedCheck(_currentCuisineCoinTutData.tutorialTimedelay));
}

Routine TutorialDTCoin::DelayedCheck(float seconds) {
    co_await WaitRealSeconds(seconds);
    CheckCoinCollectDT();
}

void TutorialDTCoin::CheckCoinCollectDT() {
    auto game = GameManager::instance;
    auto customers = game && game->customerHandler ? game->customerHandler->GetCollectableCoinsCustomer()
                                                   : List<Ref<CustomerControl>>{};
    // Descending by name, keeping seat order among equal names, then reversed: ascending by name.
    for (std::size_t i = 1; i < customers.size(); ++i)
        for (std::size_t k = i; k > 0 && customers[k - 1]->ObjectRef()->Name() < customers[k]->ObjectRef()->Name(); --k)
            std::swap(customers[k - 1], customers[k]);
    // The reversal also flips equal names, which end up opposite to their original order. Names B,
    // A, C become C, B, A and then A, B, C, so the glide runs from A to C.
    std::reverse(customers.begin(), customers.end());
    // A single customer gives no second point to glide to. Hiding without a callback ends the
    // repetition, and the next customer exit queues a new check.
    if (customers.size() < 2) {
        dtCoinTriggered = false;
        HideTutorialHand({});
        return;
    }
    // The check runs again after each glide, so the flag limits the event to one per unbroken
    // series. It is cleared above once fewer than two customers qualify.
    if (!dtCoinTriggered) AnalyticsMediator::Fire_DT_CoinTriggered_Event();
    dtCoinTriggered = true;
    handAnimStartPoint = HandReference(customers.front());
    handAnimEndPoint = HandReference(customers.back());
    ShowTutorialHand();
}

void TutorialDTCoin::ShowTutorialHand() {
    SetAnimatedHand(false);
    isHandOn = true;
    if (!tutHandStatic || !handAnimStartPoint || !handAnimEndPoint) return;
    auto start = handAnimStartPoint->transform().Position();
    tutHandStatic->transform().SetPosition(start);
    auto end = handAnimEndPoint->transform().Position();
    // Only the height comes from the end point: a start of (1, 0, 0) and an end of (4, 3, 5) give
    // a target of (1, 3, 0).
    Vec3 target{start.x, end.y, start.z};
    // The glide runs straight along the vertical, and the end point is put on that line for the next glides. Only a
    // hand reference point moves: a seat that carries none is the end point itself and stays where it stands.
    if (handAnimEndPoint->GetComponent<StationHandReference>()) handAnimEndPoint->transform().SetPosition(target);
    // A tween left from the last pass would compete with the new glide; an unfinished fade-out,
    // for instance, would switch the hand off midway.
    KillHandTweens(tutHandStatic);
    tutHandStatic->SetActive(true);
    // Set after the old fades are gone and before the new one, so the hand starts invisible
    // whatever alpha the last pass left.
    SetHandAlpha(tutHandStatic, 0);
    FadeHand(tutHandStatic, 1, FadeInSeconds);
    // Keeps the hint repeating: fade out, then queue the next check. self is tested in both
    // callbacks because the component may be gone when they run.
    Tween::Move(tutHandStatic, target, GlideSeconds).SetEase(Ease::OutQuad).OnComplete([self = Ref(this)] {
        if (self)
            self->HideTutorialHand([self] {
                if (self) self->CheckDTWithDelay();
            });
    });
}

// An active hand fades first, and the callback waits for the end of the fade; an inactive one runs
// the callback before this returns. isHandOn is cleared at once in both cases, so a resume during
// the fade-out hides the hand instead of starting a glide.
void TutorialDTCoin::HideTutorialHand(std::function<void()> callback) {
    isHandOn = false;
    if (tutHandStatic && tutHandStatic->ActiveInHierarchy()) {
        FadeHand(tutHandStatic, 0, FadeOutSeconds).OnComplete([self = Ref(this), callback] {
            if (!self) return;
            if (self->tutHandStatic) self->tutHandStatic->SetActive(false);
            if (callback) callback();
        });
    } else {
        if (tutHandStatic) tutHandStatic->SetActive(false);
        if (callback) callback();
    }
    SetAnimatedHand(false);
}

void TutorialDTCoin::HideTutorialHandForcely() {
    isHandOn = false;
    if (tutHandStatic) tutHandStatic->SetActive(false);
}

// Does nothing unless IsW01C01L01Running reports true. Unless exactly one customer has coins to
// collect, the hand goes off whatever active says; with one, it is placed at that customer and
// then takes the requested state.
void TutorialDTCoin::SetAnimatedHand(bool active) {
    if (!GameManager::IsW01C01L01Running() || !tutHandAnimated) return;
    auto game = GameManager::instance;
    auto customers = game && game->customerHandler ? game->customerHandler->GetCollectableCoinsCustomer()
                                                   : List<Ref<CustomerControl>>{};
    if (customers.size() != 1) {
        tutHandAnimated->SetActive(false);
        return;
    }
    tutHandAnimated->transform().SetPosition(HandReference(customers[0])->transform().Position());
    tutHandAnimated->SetActive(active);
}

// An interrupted glide starts over from its first point, using the ends stored by the last check,
// because ShowTutorialHand kills the paused tweens and places the hand anew.
Routine TutorialDTCoin::ShowTutorialHandTemp() {
    return DynamicHintRule::RestoreAfterResume("Coin", [this] {
        if (isHandOn)
            ShowTutorialHand();
        else
            HideTutorialHand({});
    });
}
