/*
 * Drives the kitchen HUD: it turns level values into texts, fill bars, icons, alerts and flying
 * effects. OnEnable connects it to the level rules and, if the game has not started yet, resets
 * the widgets and starts the level; OnDisable undoes the connections. InitFillData copies the
 * level's goals, and the later goal updates and tooltips measure against that copy, so it has to
 * run before them. Labels also serve as state: the goal count and the customer count read their
 * old value back from the text they show. Managers are looked up at each use and may be absent.
 */
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/ui/framework/links/UILink.h"

#include "base/Maths.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/BaseBooster.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/ui/LevelPause.h"
#include "game/kitchen/level/ui/LevelSprites.h"
#include "game/kitchen/level/ui/PowerupUIController.h"
#include "game/kitchen/stations/StationControl.h"
#include "game/kitchen/stations/StationsHandler.h"
#include "game/meta/story/StoryManager.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/TutorialDTFood.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/HUDGoalToolTip.h"

REGISTER(KitchenScreenController)

namespace {

GameManager* Manager() {
    return GameManager::instance.TryGet();
}

// Null when either the game manager or its level rules are absent, so one check covers both.
LevelDataHandler* Rules() {
    auto manager = Manager();
    return manager ? manager->levelDataHandler.TryGet() : nullptr;
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetAnimatorTrigger(const Ref<Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

/// A kitchen point in the space the flights are drawn in: the pixels of the flights' overlay canvas.
Vec3 FlightPoint(Vec3 world) {
    // The main camera turns the world's x and y into screen pixels, and the overlay canvas then
    // maps those into its own space. Without a camera x and y go on unchanged; z is dropped in
    // every case.
    auto camera = Camera::Main();
    Vec2 screen = camera ? camera->WorldToScreenPoint(Vec2{world.x, world.y}) : Vec2{world.x, world.y};
    auto flights = VFX::FlyVFXManager::instance;
    if (flights && flights->VFXCanvas) screen = flights->VFXCanvas->ScreenToWorld(screen);
    return {screen.x, screen.y, 0};
}

// Without a flight manager no effect is drawn, but its callback still runs, at once, so that
// whatever waits for the effect's end is not held up.
void PlayEffect(VFX::FlyVFXSettings& settings) {
    if (VFX::FlyVFXManager::instance)
        settings.Play(false);
    else if (settings.callback)
        settings.callback();
}

} // namespace

// Minutes are not padded and seconds take two digits: 125 gives "2:05" and 59 gives "0:59". Hours
// are not split off, so 3600 gives "60:00".
std::string KitchenScreenController::TimerText(int seconds) {
    return ToText(seconds / 60) + ":" + Format("{0:D2}", seconds % 60);
}

void KitchenScreenController::Start() {
    // The progress bar fed by the tutorial hint is only connected while this developer setting is
    // on.
    if (!DevSettings::Current().showDTFood) return;
    if (auto hint = FindObjectOfType<TutorialDTFood>())
        hint->OnTimerChanged.Add(this, &KitchenScreenController::OnTimerValueChanged);
}

void KitchenScreenController::OnEnable() {
    // The level's start: the boosters it unlocks and the life it takes reach the disk as one save.
    std::optional<DataProvider::HeldSaves> held;
    // The hold lasts until `held` goes out of scope at the end of the method, so the level start
    // inside InitKitchenUI falls within it.
    if (auto* provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    IncrementRunTimeHappyCustomerCountKitchenHUD();
    for (auto& pointer : {NoMoreCustomerPointer, TimeUpPointer, SubGoalFailPointer, TertiaryGoalFailPointer})
        Show(pointer, false);
    ApplyRemoteThresholds();
    auto manager = Manager();
    if (auto link = UILink::instance) link->kitchen = Ref(this);
    if (manager) manager->isGameRunning = true;
    // Fetched before the goals are drawn, because ShowSubValue puts this sprite on a sub-goal that
    // has been reached.
    complete = GameLink::GetSpriteDirectory().GetLevelGoalStatusSprite(static_cast<LevelGoalStatus>(1));
    // The callback tests its reference before using it, and OnDisable clears it again.
    if (auto tutorials = TutorialController::instance)
        tutorials->isTutorial = [self = Ref(this)] {
            if (self) self->RefreshHUDForTutorial();
        };
    PauseButtonActivated(true);
    RefreshHUDForTutorial();
    ShowCheatButtons();
    SetPowerUpPanels(false);
    // The panels are switched off first and come back only if InitPowerUpPanel returns false.
    if (!InitPowerUpPanel(true)) SetPowerUpPanels(true);
    // Has to come before InitKitchenUI: that call can start the level, and the rules should have
    // the delays and the result callback by then.
    ListenToLevel();
    // If the HUD is enabled again during a started game, this block is skipped, so the counts and
    // the clock are not reset.
    if (manager && !manager->isGameStart) {
        InitKitchenUI();
        if (GameLink::instance) GameLink::instance->InGameMusic();
    }
    SetCombobarUnlockText();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->backScreenElement = flow->pauseScreenMainMenu;
    if (auto link = GameLink::instance) {
        link->DisableCameraInput();
        link->MoveCameraToKitchen();
    }
    if (auto provider = DataProvider::instance.TryGet()) {
        // The event fires only while the stored value is below 0; writing 1 afterwards keeps it
        // from firing at the next opening.
        if (provider->GetPlayerPref("FTUE_Game_ScreenAppears") < 0) {
            AnalyticsMediator::FireEvent("FTUE_Game_ScreenAppears");
            provider->SetPlayerPref("FTUE_Game_ScreenAppears", 1);
        }
        if (currentCuisineLevelInfo) currentCuisineLevelInfo->SetText(provider->GetCurrentLevelID());
        if (!EventManager::IsInsideEvent()) {
            // Reset first, so that the rate is 0 and not an old one when there is no story manager
            // or the episode number is negative. Inside an event the cached rate is left alone.
            provider->cachedStarCompletionRate = 0;
            // The story's episode completion, once the story has begun.
            auto& story = *provider->newGameData.narrativeData;
            if (auto manager = StoryModule::StoryManager::instance.TryGet(); manager && story.currentEpisodeNumber >= 0)
                provider->cachedStarCompletionRate =
                    manager->GetEpisode(story.currentEpisodeNumber)
                        .GetCompletion(story.currentConversationNumber, story.currentStars);
        }
    }
    if (manager) levelSpeicficSpriteData.SwitchUI(manager->GetLevelDifficultyToSwitchUI(), *this);
    if (manager) manager->CheckForHomeButtonPause();
}

// The counterpart of OnEnable: the running flag, the tutorial callback and the level subscriptions
// all go, so that a hidden HUD gets no level results.
void KitchenScreenController::OnDisable() {
    if (auto manager = Manager()) manager->isGameRunning = false;
    if (auto tutorials = TutorialController::instance) tutorials->isTutorial = nullptr;
    StopListening();
}

// If any link of the chain to the remote record is absent, both thresholds keep the values they
// already have.
void KitchenScreenController::ApplyRemoteThresholds() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler || !provider->remoteDataHandler->GetRemoteData()) return;
    auto record = provider->remoteDataHandler->GetRemoteData()->rKitchenScreenData;
    if (!record) return;
    _timerAnimationThreshold = record->TimerAnimationThreshold;
    _timerTickSFXThreshold = record->TimerTickSFXThreshold;
}

void KitchenScreenController::ListenToLevel() {
    auto rules = Rules();
    if (!rules) return;
    // Dropping an earlier subscription first keeps the result callback from being registered twice
    // when this runs again.
    StopListening();
    // The rules get copies of the four delays; changing the HUD's fields later has no effect until
    // the next call.
    rules->LevelEndAutoCoinCollectDelay = LevelEndAutoCoinCollectDelay;
    rules->LevelEndResultDisplayDelay = LevelEndResultDisplayDelay;
    rules->SubgoalFailPanelStartDelay = SubgoalFailPanelStartDelay;
    rules->SubgoalFailPanelEndDelay = SubgoalFailPanelEndDelay;
    rules->RegisterLevelResultCallback(Delegate<bool>(this, &KitchenScreenController::OnLevelCompleted));
    ListenToComboBar(true);
    listening = true;
}

void KitchenScreenController::StopListening() {
    if (!listening) return;
    // Cleared before the rules are looked up, so that the HUD counts as not listening even if they
    // are already gone.
    listening = false;
    ListenToComboBar(false);
    auto rules = Rules();
    if (!rules) return;
    // Has to name the same object and method as the registration in ListenToLevel.
    rules->UnRegisterLevelResultCallback(Delegate<bool>(this, &KitchenScreenController::OnLevelCompleted));
}

void KitchenScreenController::InitKitchenUI() {
    // Zeroed before InitFillData, which sets the target and the time of the loaded level; the
    // other way round would wipe them.
    currentGoal = targetGoal = currentTime = currentSubGoal = currentTertiaryGoal = 0;
    InitFillData();
    auto manager = Manager();
    auto rules = Rules();
    if (manager && rules) {
        // Three cases: a normal load starts the game; a grace load sets up the grace level and
        // then announces that the game has resumed; a grace load that is also a reset does
        // neither.
        if (!rules->isLoadingGraceLevel)
            manager->OnStartGameTriggered();
        else if (!rules->isResetLoadingLevel) {
            manager->SetGameForGraceLevel();
            manager->FireGameResumedDelegate();
        }
    }
    ResetInGameBoosterStates();
}

// Puts the HUD into its opening state for the loaded row. The goals are read before the sub-panels
// and UpdateGoal, which write the targets into their texts.
void KitchenScreenController::InitFillData() {
    auto rules = Rules();
    if (!rules) return;
    Show(customerGoalStatus, false);
    auto row = rules->GetLoadedLevel();
    UpdateRaminingCustomer(static_cast<int>(row->customerCount));
    UpdateTimer(static_cast<int>(row->levelTime), 1.0f);
    _levelGoalsData = rules->GetLevelGoals();
    // Both come from the same count but are used apart: targetGoal in the texts and the tooltip,
    // _initialGoal as the divisor for the fill bar.
    targetGoal = _initialGoal = _levelGoalsData.goalCount;
    if (targetGoalText) targetGoalText->SetText(ToText(targetGoal));
    for (auto& image : {goalImage, targetGoalImage})
        if (image) image->sprite = LevelSprites::Goal(_levelGoalsData.goalType);
    ShowSubPanel(_levelGoalsData.subGoalType, _levelGoalsData.subGoalCount, SubGoalPanel());
    ShowSubPanel(_levelGoalsData.tertiaryGoalType, _levelGoalsData.tertiaryGoalCount, TertiaryGoalPanel());
    UpdateGoal(0);
    for (auto& rect : comboFillRectTrans)
        if (rect) rect->anchoredPosition = {ComboFillX(0), 0};
    if (comboSKFill) comboSKFill->fillAmount = 0;
    if (comboText) comboText->object().SetActive(false);
    DeactivateAllCombo();
    // UpdateGoal(0) empties the bar without a tween and so never reaches its completion step; the
    // star has to be reset here.
    CompleteMainGoal(0);
    // UpdateTimer above may already have raised the alerts if the level time lies within a
    // threshold. From here on the triggers, the booster's alert and the red overlay are cleared
    // again, which is why this follows it.
    if (TimerIconAnimator) TimerIconAnimator->ResetTrigger("OnEnter");
    if (RedAlertAnimator) RedAlertAnimator->ResetTrigger("OnEnter");
    auto& buttons = inGamePowerups();
    if (buttons.Count() > 2 && buttons[2]) buttons[2]->ResetTimerAlert();
    if (RedAlertGroup) RedAlertGroup->alpha = 0;
    // At 0 the first alert call plays the tick straight away.
    timerTickElapse = 0;
    // A frame on, once the HUD's canvas has been placed on the screen: the glyphs are queued at the sizes drawn.
    RunLater([this] { PrimeHudGlyphs(); });
}

void KitchenScreenController::PrimeHudGlyphs() {
    // The clock counts down its minutes and seconds, the goals count up to their targets and the guests down. The
    // labels stand still, at their own size: the size they rest at is left to their drawing.
    auto digits = [](const Ref<Label>& label, const char* characters) {
        if (label) label->PrimeGlyphsOver(characters, 1, 1);
    };
    // Each set has to cover what the update methods write: the clock needs the colon, the goals
    // need the slash, and the customer count is digits only.
    digits(timerText, "0123456789:");
    digits(currentGoalText, "0123456789/");
    digits(customerText, "0123456789");
    // A goal of kind NA has its panel hidden, so its glyphs are not needed.
    if (_levelGoalsData.subGoalType != GOALTYPE::NA) digits(subGoalText, "0123456789/");
    if (_levelGoalsData.tertiaryGoalType != GOALTYPE::NA) digits(tertiaryGoalText, "0123456789/");
    PrimeComboTextGlyphs();
}

void KitchenScreenController::ShowSubPanel(GOALTYPE kind, int count, const SubPanel& parts) {
    bool shown = kind != GOALTYPE::NA;
    Show(parts.panel, shown);
    if (parts.icon) parts.icon->object().SetActive(shown);
    // The backing is only for texts of the "0/5" form; a target of 1 shows a single number without
    // it.
    Show(parts.textBG, shown && count > 1);
    Show(parts.status, false);
    if (!shown) return;
    if (parts.icon) parts.icon->sprite = LevelSprites::SubGoal(kind);
    if (parts.text) parts.text->SetText(ToText(count));
    // Settles the final look and replaces the plain count just written: a count of 5 becomes
    // "0/5", while a count of 0 hides the number because nothing remains.
    ShowSubValue(kind, 0, count, parts);
}

void KitchenScreenController::UpdateTimer(int seconds, float fill) {
    if (timerText) timerText->SetText(TimerText(seconds));
    currentTime = seconds;
    _fraction = fill;
    if (TimerDial) {
        TimerDial->fillAmount = fill;
        TimerDial->color = DialColor(seconds);
    }
    TimerAlerts(seconds);
    // In the last second the player can no longer pause: 0 hides the button and also clears the
    // manager's pause flag.
    if (seconds < 1) PauseButtonActivated(false);
}

// Two separate limits, both inclusive: the first starts the clock icon and the alert of the third
// booster button, the second the red overlay and the ticking.
void KitchenScreenController::TimerAlerts(int seconds) {
    if (seconds <= _timerAnimationThreshold) {
        SetAnimatorTrigger(TimerIconAnimator, "OnEnter");
        auto& buttons = inGamePowerups();
        if (buttons.Count() > 2 && buttons[2]) buttons[2]->ShowTimerAlert();
    }
    if (seconds > _timerTickSFXThreshold) return;
    SetAnimatorTrigger(RedAlertAnimator, "OnEnter");
    // The tick plays when the accumulator is at 0, which then collects frame time until it reaches
    // 0.75 and starts over. With frames of 0.25 s it sounds on calls 1, 4 and 7.
    if (timerTickElapse <= 0 && !timerRedAlertTickAudio.empty())
        if (auto audio = AudioController::instance) audio->PlaySFX(timerRedAlertTickAudio, 1);
    timerTickElapse += Time::DeltaTime();
    if (timerTickElapse >= 0.75f) timerTickElapse = 0;
}

// Blends from the normal to the alert colour between two times. With a start of 30 and an end of
// 10, 15 seconds give t = 0.25 and a = 0.75, so three quarters of the way to the alert colour.
Color KitchenScreenController::DialColor(int seconds) const {
    float s = static_cast<float>(seconds);
    if (s > StartAlertTransitionTime) return NormalDialColor;
    float span = StartAlertTransitionTime - EndAlertTransitionTime;
    // A span of 0 or less would divide by zero or turn the blend round; it gives the full alert
    // colour instead.
    float t = span > 0 ? Clamp((s - EndAlertTransitionTime) / span, 0.0f, 1.0f) : 0.0f;
    float a = 1 - t;
    return {NormalDialColor.r + (AlertDialColor.r - NormalDialColor.r) * a,
            NormalDialColor.g + (AlertDialColor.g - NormalDialColor.g) * a,
            NormalDialColor.b + (AlertDialColor.b - NormalDialColor.b) * a,
            NormalDialColor.a + (AlertDialColor.a - NormalDialColor.a) * a};
}

// The text changes at once and the dial glides for 0.2 seconds. Unlike UpdateTimer it leaves
// currentTime, the dial colour, the alerts and the pause button as they are.
void KitchenScreenController::ResetTimer(int seconds, float fill) {
    if (timerText) timerText->SetText(TimerText(seconds));
    if (TimerDial) {
        Ref<Image> dial = TimerDial;
        Tween::To<float>(
            *TimerDial, [dial] { return dial->fillAmount; }, [dial](float v) { dial->fillAmount = v; }, fill, 0.2f);
    }
}

void KitchenScreenController::UpdateRaminingCustomer(int n) {
    auto rules = Rules();
    bool endless =
        rules && rules->currentLoadedLevel && rules->currentLoadedLevel->levelMode == LevelMode::INFINITECUSTOMERS;
    Show(infiniteCustomerImage, endless);
    if (!customerText) return;
    if (endless) {
        customerText->SetText("");
        return;
    }
    int shown = 0;
    // The label itself remembers the last count, and an empty or unreadable text counts as 0. The
    // icon is animated only on a change: "5" followed by 4 triggers it, "5" followed by 5 does
    // not.
    if (!TryParseInt(customerText->GetText(), shown)) shown = 0;
    if (shown != n) SetAnimatorTrigger(CustomerIconAnimator, "OnEnter");
    customerText->SetText(ToText(n));
}

void KitchenScreenController::UpdateGoal(int value) {
    // Written before the routine starts, because CountGoal takes its starting number from this
    // label; a reset would otherwise count from the last level's value.
    if (value == 0 && currentGoalText) currentGoalText->SetText("0/" + ToText(targetGoal));
    currentGoal = value;
    // A hidden HUD (the level has ended and its screen is away) shows the value the count would end on.
    if (IsActiveAndEnabled())
        StartRoutine(CountGoal(value));
    else if (currentGoalText)
        currentGoalText->SetText(ToText(std::max(value, 0)) + "/" + ToText(targetGoal));
    // A value of 30 against a goal of 120 gives 0.25, and going past the goal stays at 1. With a
    // goal of 0 there is nothing to divide by, so the bar is either empty or, for any positive
    // value, full.
    _fraction = _initialGoal != 0 ? Clamp(static_cast<float>(value) / static_cast<float>(_initialGoal), 0.0f, 1.0f)
                                  : (value > 0 ? 1.0f : 0.0f);
    if (!goalFillBar) return;
    if (value == 0) {
        goalFillBar->fillAmount = 0;
        return;
    }
    Ref<Image> bar = goalFillBar;
    // A local copy is needed because UpdateTimer writes its own fill into _fraction, which can
    // happen before this tween ends.
    float fraction = _fraction;
    Tween::To<float>(
        *goalFillBar, [bar] { return bar->fillAmount; }, [bar](float v) { bar->fillAmount = v; }, fraction, 0.3f)
        .OnComplete([this, fraction] { CompleteMainGoal(fraction); });
}

Routine KitchenScreenController::CountGoal(int value) {
    currentGoal = value;
    int final = value;
    int current = 0;
    if (currentGoalText) {
        auto text = currentGoalText->GetText();
        // Only the part before the slash is the count: "30/120" starts from 30, and a text that
        // does not parse starts from 0.
        if (!TryParseInt(text.substr(0, text.find('/')), current)) current = 0;
    }
    float elapsed = 0;
    // With a coin icon the count waits for the delay, so that the icon's animation and the number
    // start together.
    if (CoinIconAnimator) {
        co_await WaitSeconds(coinAnimationDelay);
        CoinIconAnimator->SetTrigger("OnEnter");
    }
    auto show = [this, final](int v) {
        // The limits keep an overshoot off the label. The inner maximum keeps the upper limit from
        // falling below 0 when the final value is negative; "0" is shown then.
        if (currentGoalText)
            currentGoalText->SetText(ToText(Clamp(v, 0, std::max(final, 0))) + "/" + ToText(targetGoal));
    };
    while (current < final) {
        // The step of one guarantees progress when the interpolation rounds down to the same
        // number. From 0 to 100 with 0.02 seconds elapsed, 1 becomes 2.98 and is cut to 2; the
        // growing elapsed time makes later steps larger.
        ++current;
        elapsed += Time::DeltaTime();
        current = static_cast<int>(Lerp(static_cast<float>(current), static_cast<float>(final), elapsed / 1.0f));
        show(current);
        co_await WaitSeconds(0.01f);
    }
    while (current > final) {
        --current;
        elapsed += Time::DeltaTime();
        current = static_cast<int>(Lerp(static_cast<float>(current), static_cast<float>(final), elapsed / 1.0f));
        show(current);
        co_await WaitSeconds(0.01f);
    }
    // Also covers a start equal to the final value, where neither loop runs.
    show(final);
    co_await WaitFrame();
}

// Takes the fill fraction, not the goal count: 0.99 leaves the star incomplete, 1 completes it.
void KitchenScreenController::CompleteMainGoal(float value) {
    bool complete = value >= 1;
    if (starImage) starImage->sprite = complete ? starCompleteImage : starInCompleteImage;
    Show(starVfx, complete);
}

void KitchenScreenController::ShowSubValue(GOALTYPE kind, int value, int target, const SubPanel& parts) {
    int remaining = target - value;
    if (remaining >= 1) {
        Show(parts.status, false);
        if (parts.text) {
            parts.text->object().SetActive(true);
            // With a target of 5 and a value of 2 this shows "2/5"; with a target of 1 it shows
            // the "1" that remains.
            parts.text->SetText(target >= 2 ? ToText(value) + "/" + ToText(target) : ToText(remaining));
        }
        return;
    }
    if (parts.text) parts.text->object().SetActive(false);
    // A goal that counts down has only hidden its number; the level rules deal with its failure.
    if (!GenericUtilities::IfPositive(kind)) return;
    Show(parts.status, true);
    if (parts.statusImage && !complete.empty()) parts.statusImage->sprite = complete;
}

void KitchenScreenController::UpdateSubGoal(int value) {
    // Kept for the tooltip, which works out the missing amount from it.
    currentSubGoal = value;
    ShowSubValue(_levelGoalsData.subGoalType, value, _levelGoalsData.subGoalCount, SubGoalPanel());
}

void KitchenScreenController::UpdateTertiaryGoal(int value) {
    currentTertiaryGoal = value;
    ShowSubValue(_levelGoalsData.tertiaryGoalType, value, _levelGoalsData.tertiaryGoalCount, TertiaryGoalPanel());
}

void KitchenScreenController::OnTimerValueChanged(float current, float limit) {
    // A limit of 0 or less gives an empty bar instead of a division by zero.
    if (timerProgressBar) timerProgressBar->fillAmount = limit > 0 ? current / limit : 0;
}

void KitchenScreenController::IncrementRunTimeHappyCustomerCountKitchenHUD() {
    auto rules = Rules();
    if (!rules) return;
    // The count is read from the rules each time instead of being added up here, so a repeated
    // call cannot count a customer twice.
    int count = rules->GetLevelRuntimeHappyCustomerCount();
    QelDebug::Log(
        Format("update hud with latest RunTime happy customer count. Now total happy customer count is: {0}", count));
    if (HappyCustomerCount) HappyCustomerCount->SetText(ToText(count));
}

// Starts two effects: a coin that flies to the counter, and a number that rises beside the
// customer and carries the callback.
void KitchenScreenController::CoinCollected(Vec3 position, int coins, int tip, std::function<void()> callback) {
    VFX::FlyVFXSettings flight;
    flight.duration = 0.8f;
    flight.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinWithTrail;
    flight.ifStraight = false;
    flight.section = 0.5f;
    flight.deviation = 2;
    flight.originPos = FlightPoint(position);
    // The counter is on the HUD's overlay canvas, whose space is the screen's pixels as the flights' is.
    flight.destinationPos = coinFlyTarget ? coinFlyTarget->transform().Position() : flight.originPos;
    // The path is worked out only after both end points are set.
    flight.CalcPath();
    // The coin has no callback, so without a manager it is simply left out; the number below goes
    // through PlayEffect because its callback must still run.
    if (VFX::FlyVFXManager::instance) flight.Play(false);
    VFX::FlyVFXSettings popUp;
    popUp.duration = 0.6f;
    popUp.flyVFXPrefabType = VFX::VFXPrefabType::CoinCollection;
    popUp.callback = std::move(callback);
    // The number rises one kitchen unit, one unit to the right of the position. Offsets are added
    // before FlightPoint, so they are in kitchen units and not pixels.
    popUp.destinationPos = FlightPoint(position + Vec3{1, 1, 0});
    popUp.originPos = FlightPoint(position + Vec3{1, 0, 0});
    // One sum is shown: 20 coins and a tip of 5 appear as 25.
    popUp.param1 = coins + tip;
    PlayEffect(popUp);
}

void KitchenScreenController::PatienceEffectOnCoinCollect(float patience, Vec3 position) {
    VFX::FlyVFXSettings effect;
    effect.duration = 0.6f;
    effect.flyVFXPrefabType = VFX::VFXPrefabType::PatienceEffect;
    // Drawn to the left of the position, while CoinCollected puts its number to the right, so the
    // two do not cover each other.
    effect.originPos = FlightPoint(position + Vec3{-1.2f, 0, 0});
    effect.destinationPos = FlightPoint(position + Vec3{-1.2f, 2, 0});
    // The fraction is cut off, not rounded: 7.9 is shown as 7.
    effect.param1 = static_cast<int>(patience);
    PlayEffect(effect);
}

void KitchenScreenController::EffectOnTrashItem(float value) {
    // The charge rises over the bin that took the item.
    Vec3 at{};
    auto manager = Manager();
    if (manager && manager->stationsHandler)
        for (auto& station : manager->stationsHandler->GetStationControls())
            if (station && station->stationType == StationType::TrashStation)
                at = station->object().transform().Position();
    EffectOnTrashItem(value, at);
}

void KitchenScreenController::EffectOnTrashItem(float value, Vec3 position) {
    VFX::FlyVFXSettings effect;
    effect.duration = 0.6f;
    effect.flyVFXPrefabType = VFX::VFXPrefabType::TrashEffect;
    effect.originPos = FlightPoint(position);
    effect.destinationPos = FlightPoint(position + Vec3{0, 2, 0});
    effect.param1 = static_cast<int>(value);
    PlayEffect(effect);
}

void KitchenScreenController::PauseButtonActivated(bool on) {
    Show(pauseBtn, on);
    // The button and the manager's flag change together, so pausing by another way that respects
    // the flag follows the button.
    if (auto manager = Manager()) manager->CanPauseGame = on;
}

void KitchenScreenController::RefreshHUDForTutorial() {
    if (!pauseBtn) return;
    // The HUD canvas already lies above the lesson's dimmer, so the button only fades and stops taking taps.
    auto tutorials = TutorialController::instance;
    bool lesson = tutorials && tutorials->isTutorialOn;
    // The group is added the first time it is needed and reused afterwards; ending the lesson sets
    // it back to full opacity and taps.
    auto group = pauseBtn->GetComponent<CanvasGroup>();
    if (!group) group = pauseBtn->AddComponent<CanvasGroup>();
    group->interactable = !lesson;
    group->alpha = lesson ? 0.75f : 1.0f;
}

void KitchenScreenController::Pause() {
    if (auto audio = AudioController::instance) audio->PlayPauseSFX();
    // During a lesson only the sound plays: the return comes before the time scale is touched.
    if (auto tutorials = TutorialController::instance; tutorials && tutorials->isTutorialOn) return;
    // Any running speed becomes 0, and resuming always sets 1, not an earlier speed.
    Time::SetTimeScale(Time::TimeScale() != 0 ? 0.0f : 1.0f);
    // A second tap only comes where no pause screen covers the button (a kitchen played on its own): it resumes.
    if (auto manager = Manager()) manager->isGameRunning = Time::TimeScale() != 0;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return;
    // Set before the switch, so that the pause screen opens with the kitchen as the screen to go
    // back to.
    flow->backScreenElement = flow->kitchenScreen;
    flow->SwitchToScreen(flow->pauseScreenMainMenu);
}

namespace {

// The path is looked up below the HUD's own object, and a path without a tooltip does nothing. A
// goal that is passed shows "0": a target of 120 with 130 collected leaves -10.
void ShowGoalTooltip(const Object& screen, const std::string& path, GOALTYPE kind, int missing) {
    auto object = screen.FindChild(path);
    auto tooltip = object ? object->GetComponent<HUDGoalToolTip>() : Ref<HUDGoalToolTip>{};
    if (!tooltip) return;
    tooltip->SetGoalType(kind);
    tooltip->param1 = missing < 1 ? std::string("0") : ToText(missing);
    tooltip->ShowTooltip();
}

} // namespace

void KitchenScreenController::RemainingGoldTooltip(const std::string& tooltipPath) {
    // UpdateGoal sets currentGoal at once while the label is still counting, so the tooltip can be
    // ahead of the number on screen.
    ShowGoalTooltip(object(), tooltipPath, _levelGoalsData.goalType, targetGoal - currentGoal);
}

void KitchenScreenController::SubGoalToolTip(const std::string& tooltipPath) {
    ShowGoalTooltip(object(), tooltipPath, _levelGoalsData.subGoalType, _levelGoalsData.subGoalCount - currentSubGoal);
}

void KitchenScreenController::TertiaryGoalToolTip(const std::string& tooltipPath) {
    ShowGoalTooltip(object(), tooltipPath, _levelGoalsData.tertiaryGoalType,
                    _levelGoalsData.tertiaryGoalCount - currentTertiaryGoal);
}

void KitchenScreenController::OnLevelCompleted(bool won) {
    // A lost level leaves the customer display untouched; only a win swaps the count for the
    // status mark, which InitFillData hides again.
    if (!won) return;
    Show(customerGoalStatus, true);
    if (customerText) customerText->SetText("");
    Show(infiniteCustomerImage, false);
}
