/*
 * Runs four popups about a winning streak: the main one with a progress bar and a cake, a teaser,
 * an info popup and one for giving up a level. Layer, milestones and timer text come from the
 * shared ChefStreakManager; the streak count comes from the save. The main popup and the teaser
 * may open with a fly-in from a hub icon, and the last part of their setup waits for it to land.
 * The main popup turns the streak into a bar fraction, then checks for a due reward. Giving up
 * hides its popup first, then clears the streak, quits the level and reports the loss.
 */
#include "game/meta/streak/ChefStreakPopups.h"

#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/FPSAuditing.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/levelscreens/GoalNotReachedScreenController.h"
#include "game/ui/levelscreens/LevelNotCompletedScreen.h"
#include "game/ui/worldmap/CuisineSpriteData.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <any>
#include <exception>

REGISTER(ChefStreakPopup)
REGISTER(ChefStreakTeaserPopup)
REGISTER(ChefStreakInfoPopup)
REGISTER(ChefStreakGiveupPopup)

namespace {

using Pref = GameManager::LevelPrefs;

std::string Key(Pref pref) {
    return GameManager::PrefKey(pref);
}

// Null while no provider instance exists, so callers test the result before using it.
DataProvider* Provider() {
    return DataProvider::instance.TryGet();
}

/// An in-save counter when its key exists.
std::optional<int> Counter(Pref pref) {
    auto provider = Provider();
    // A missing key gives nullopt, not 0, so a caller can tell a streak that was never saved from
    // one saved as zero. A missing provider looks the same as a missing key.
    if (!provider || !provider->KeyExists(Key(pref))) return std::nullopt;
    return provider->GetPlayer_PrefNew(Key(pref));
}

// Without a provider the answer is -1, which fails the tests against 0 and 1 used below and
// matches no milestone index.
int DevicePref(const char* key) {
    auto provider = Provider();
    return provider ? provider->GetPlayerPref(key) : -1;
}

// Skips a null reference, so a popup with an unassigned button or panel still opens.
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

void ShowInfoPopup() {
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->ShowPopup(popups->chefStreakInfoPopup);
}

std::string Translation(const char* key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

/// The cake tower's layer label, such as "Layer 2", in the player's language.
std::string LayerText(int layer) {
    return LocalizationManager::GetTranslation("ChefStreakPopup_Layer", {{"value1", ToText(layer)}}, "Common_UI");
}

// Reuses the object's group when it has one, so repeated fades act on one alpha. The object itself
// is dereferenced and must not be null.
Ref<CanvasGroup> GroupOf(const Ref<Object>& object) {
    auto group = object->GetComponent<CanvasGroup>();
    return group ? group : object->AddComponent<CanvasGroup>();
}

// Seconds, filled by position in the callers' braces, so the field order matters. The delays run
// side by side from the start of the fly-in: with {0.5, 0.5, 0.2, 1.2} the bar fills until 0.5 s,
// the fade runs from 0.5 to 0.7 s and the jump starts at 1.2 s.
struct FlyInTimes {
    float sliderTween, fadeDelay, fadeTime, jumpDelay;
};

/// The first opening after the unlock: a copy of the hub's button, its teaser bar filling up, hops to the popup
/// and fades there while the popup's own entry waits. False when the opening asks for no fly-in.
bool FlyInFromIcon(Component& popup, const FlyInTimes& times, std::function<void()> complete) {
    auto ui = popup.GetComponent<Kelvane::Popup::PopupUI>();
    // The opener passes two values in a fixed order: a bool asking for the fly-in, then the icon
    // to copy. Absent or shorter parameters mean a plain opening.
    if (!ui || !ui->popupParamsData || ui->popupParamsData->size() < 2) return false;
    const auto& params = *ui->popupParamsData;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
    // parameters of another shape also lead to a plain opening.
    const bool* fly = std::any_cast<bool>(&params[0]);
    const Ref<Object>* iconRef = std::any_cast<Ref<Object>>(&params[1]);
    if (!fly || !*fly || !iconRef || !*iconRef) return false;
    Ref<Object> icon = *iconRef;
    // Holds back the popup's own entry. Each way out of the landing callback has to clear this
    // flag and restore the alpha, or the popup would stay invisible.
    ui->pauseInAnimation = true;
    // The popup stays out of sight until the copy has landed; then its own entry grows it in.
    Ref<CanvasGroup> shade = GroupOf(popup.ObjectRef());
    shade->alpha = 0;
    // The copy goes beside the popup, not inside it, so the group just set to alpha 0 is not its
    // parent.
    Ref<Object> copy = Instantiate(icon, popup.object().Parent());
    copy->SetActive(true);
    // The copy carries the hub's buttons with it; they are switched off so that a tap during the
    // flight does not act.
    for (auto& button : copy->GetComponentsInChildren<Button>(true))
        button->interactable = false;
    // The first child is hidden on the real icon and shown on the copy, so the bar appears once,
    // on the moving one.
    if (icon->ChildCount() > 0) icon->Child(0)->SetActive(false);
    if (copy->ChildCount() > 0) {
        auto first = copy->Child(0);
        first->SetActive(true);
        if (auto slider = first->GetComponentInChildren<Slider>(true)) {
            slider->ObjectRef()->SetActive(true);
            // Starts nearly full, so the tween to 1 reads as the last bit of progress being made.
            slider->SetValue(0.9f);
            Tween::To<float>(
                *slider, [slider] { return slider->value; }, [slider](float v) { slider->SetValue(v); }, 1.f,
                times.sliderTween)
                .SetUnscaled();
        }
        Tween::Fade(GroupOf(first), 0, times.fadeTime).SetDelay(times.fadeDelay).SetUnscaled();
        GameManager::AniamtionBounceSequence(first->GetComponent<RectTransform>());
    }
    // Set from the icon's position after parenting, since the copy now hangs under another parent
    // than the icon did.
    copy->transform().SetPosition(icon->transform().Position());
    Ref<Kelvane::Popup::PopupUI> record = ui;
    // The callback holds references and tests each one, because the copy, the popup or its group
    // may be gone by the time the jump ends.
    Tween::Jump(copy, popup.object().transform().Position(), 5, 1, 1)
        .SetDelay(times.jumpDelay)
        .SetUnscaled()
        .OnComplete([copy, record, shade, complete] {
            // With no copy left to fade, the popup is revealed at once. The completion still runs,
            // because the caller's setup depends on it.
            if (!copy) {
                if (shade) shade->alpha = 1;
                if (record) record->pauseInAnimation = false;
                if (complete) complete();
                return;
            }
            Tween::Fade(GroupOf(copy), 0, 0.4f).SetUnscaled();
            // Waits as long as the fade above, 0.4 s, so the copy is switched off only once it is
            // invisible. The alpha returns before the entry is released, and the copy is destroyed
            // last.
            Tween::Delay(0.4f, [copy, record, shade, complete] {
                if (copy) copy->SetActive(false);
                if (shade) shade->alpha = 1;
                if (record) record->pauseInAnimation = false;
                if (complete) complete();
                if (copy) Destroy(copy);
            }).SetUnscaled();
        });
    return true;
}

} // namespace

// ---- The streak popup ----

void ChefStreakPopup::OnEnable() {
    // The callback may come seconds later, so it checks that the popup still exists. A false
    // return means no callback will follow, and setup then runs directly; either way it is started
    // from one place only.
    Ref<ChefStreakPopup> self(this);
    if (!FlyInFromIcon(*this, {0.5f, 0.5f, 0.2f, 1.2f}, [self] {
            if (self) self->OnAnimationComplete();
        }))
        OnAnimationComplete();
}

// The order matters: the manager is fetched first because the later steps read it, and
// OnEventComplete goes before ResetChefUI because it sets isEventCompleted, which makes
// ResetChefUI leave the full bar alone.
void ChefStreakPopup::OnAnimationComplete() {
    mChefStreak = ChefStreakManager::_instance;
    if (mChefStreak) mChefStreak->chefStreakPopup = Ref<Component>(this);
    StartRoutine(HideCloseButton());
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    OnEventComplete();
    ResetChefUI();
    if (mChefStreak) mChefStreak->isChefStreakPopupShownFirstTime = true;
}

// Gives back the camera input that OnAnimationComplete took away.
void ChefStreakPopup::OnDisable() {
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
}

// Copies the manager's timer text each frame, where the teaser and the give-up popup listen to its
// timer callback instead.
void ChefStreakPopup::Update() {
    if (timerText && mChefStreak) timerText->SetText(mChefStreak->_timerResult);
}

// Keeps the player from closing the popup in its first second. Real seconds are used so a paused
// game does not stretch the wait.
Routine ChefStreakPopup::HideCloseButton() {
    Show(closeButtonRef, false);
    co_await WaitRealSeconds(1);
    Show(closeButtonRef, true);
}

void ChefStreakPopup::OnEventComplete() {
    chefStreakLayerCount = Counter(Pref::CHEFSTREAK_LAYERCOUNT).value_or(0);
    auto remote = mChefStreak ? mChefStreak->GetRemoteVariables() : nullptr;
    layerCount = remote ? static_cast<int>(remote->chefStreakLayers.size()) : 0;
    // A failure here leaves milestonecount as it was and is only logged, so the texts and buttons
    // below are still set.
    try {
        if (mChefStreak) milestonecount = static_cast<int>(mChefStreak->CurrentLayerMilestones().size());
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.OnEventComplete Fails : {0}", e.what()));
    }
    // A finished event swaps Play for OK and shows a full bar whatever the streak. Without a
    // provider the value is -1 and the ordinary text is shown.
    if (DevicePref(ChefStreakManager::EventCompletionKey) == 1) {
        if (infoText) infoText->SetText(Translation("ChefStreakPopup_Congratulations"));
        Show(playButton, false);
        Show(okButton, true);
        isEventCompleted = true;
        Show(fillObject, true);
        if (loadingBar) loadingBar->SetValue(1);
    } else if (infoText) {
        infoText->SetText(Translation("ChefStreakPopup_InfoText"));
    }
}

void ChefStreakPopup::ResetChefUI() {
    mChefStreak = ChefStreakManager::_instance;
    if (!mChefStreak) return;
    if (layerNoText) layerNoText->SetText(LayerText(mChefStreak->ChefLayerCount()));
    // Started before currentStreak is read from the save. The routine waits for the end of the
    // frame before comparing it with the milestones, by which time the code below has filled it
    // in.
    StartRoutine(SetCakeSpineAnim());
    if (isEventCompleted) return;
    try {
        const auto& milestones = mChefStreak->CurrentLayerMilestones();
        milestonecount = static_cast<int>(milestones.size());
        // The share of the bar one win is worth, so the layer's last milestone fills it. If that
        // milestone needs 10 wins this is 0.1, and a streak of 4 fills 0.4.
        multiplierMilestone = 1.f / static_cast<float>(milestones.back().noOflevel);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.ResetChefUI Fails : {0}", e.what()));
        return;
    }
    if (auto streak = Counter(Pref::CHEFSTREAKCOUNT)) {
        currentStreak = *streak;
        if (currentStreak > 0) {
            Show(fillObject, true);
            SetScreenUI();
            return;
        }
    } else {
        currentStreak = 0;
    }
    // Reached for a saved streak of zero and for one never saved; both show an empty bar.
    Show(fillObject, false);
}

Routine ChefStreakPopup::SetCakeSpineAnim() {
    if (!mChefStreak) co_return;
    const int layer = mChefStreak->ChefLayerCount();
    co_await WaitEndOfFrame();
    // Layers count from 1 and the list from 0, so layer 1 uses entry 0. A layer without an entry
    // leaves the cake as it is.
    if (!spineCakeTower || !spineCakeTower->Valid() || layer < 1 || layer > static_cast<int>(spineAnimationList.size()))
        co_return;
    const auto& names = spineAnimationList[layer - 1].CakeanimList;
    if (names.empty()) co_return;
    // The first name is the layer's base loop and the name at k + 1 belongs to milestone k. A
    // streak equal to the second milestone plays the third name; a streak between milestones keeps
    // the base loop.
    spineCakeTower->SetAnimation(0, names[0], true);
    try {
        const auto& milestones = mChefStreak->CurrentLayerMilestones();
        for (size_t k = 0; k < milestones.size(); ++k)
            if (milestones[k].noOflevel == currentStreak && k + 1 < names.size())
                spineCakeTower->SetAnimation(0, names[k + 1], true);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.SetCakeSpineAnim Fails : {0}", e.what()));
    }
}

// Sets the bar from the saved streak and picks how it gets there: an animated fill for new
// progress, or a direct jump for progress already shown.
void ChefStreakPopup::SetScreenUI() {
    auto streak = Counter(Pref::CHEFSTREAKCOUNT);
    if (!streak) {
        currentStreak = 0;
        if (loadingBar) loadingBar->SetValue(0);
        return;
    }
    currentStreak = *streak;
    Show(fillObject, true);
    if (currentStreak <= 0) {
        if (loadingBar) loadingBar->SetValue(0);
        return;
    }
    const float f = multiplierMilestone * static_cast<float>(currentStreak);
    // The preference holds the fraction the bar last animated to. With 0.3 stored, a new 0.4 is
    // animated, while 0.4 stored sets the bar directly.
    if (f > GameServices::Preferences().GetFloat(ChefStreakManager::FillKey)) {
        StartRoutine(TweenBar(f));
        return;
    }
    if (loadingBar) loadingBar->SetValue(f);
    // With no fill to animate, the reward check starts from here, unless isPrevRewardsScreen says
    // that it has already run.
    if (mChefStreak && !mChefStreak->isPrevRewardsScreen) StartRoutine(RewardCheckLater());
}

// Play stays hidden once the event is completed, even when the other button returns.
void ChefStreakPopup::ShowButtons(bool on) {
    Show(playButton, on && !isEventCompleted);
    Show(closeButtonRef, on);
}

// Hides the buttons so the popup can't be closed by them in mid-fill, and brings them back after
// the reward check.
Routine ChefStreakPopup::TweenBar(float to) {
    ShowButtons(false);
    const float from = loadingBar ? loadingBar->value : 0.f;
    for (float t = 0; t < animationTime;) {
        co_await WaitFrame();
        t += Time::UnscaledDeltaTime();
        // The cap at 1 catches the last frame's overshoot: at 1.02 of the time the bar stops
        // exactly on its target.
        if (loadingBar) loadingBar->SetValue(from + (to - from) * std::min(1.f, t / animationTime));
    }
    // Stored only after the fill has finished, so a fill cut short is played again at the next
    // opening.
    GameServices::Preferences().SetFloat(ChefStreakManager::FillKey, to);
    ShowRewardScreen();
    ShowButtons(true);
}

Routine ChefStreakPopup::RewardCheckLater() {
    co_await WaitRealSeconds(1);
    ShowRewardScreen();
}

void ChefStreakPopup::ShowRewardScreen() {
    if (!mChefStreak) return;
    // Set before the checks below, so SetScreenUI will not queue another delayed check even if no
    // reward turns out to be due.
    mChefStreak->isPrevRewardsScreen = true;
    auto provider = Provider();
    if (!provider) return;
    try {
        auto& milestones = mChefStreak->CurrentLayerMilestones();
        const int given = provider->GetPlayer_PrefNew(Key(Pref::CHEFSTREAK_REWARD_GIVEN));
        // The save counts rewards given from the first milestone on: a count of 2 marks entries 0
        // and 1. The size test keeps a larger count inside the list.
        for (int d = 0; d < given && d < static_cast<int>(milestones.size()); ++d)
            milestones[d].isRewardGiven = true;
        const int pending = DevicePref(ChefStreakManager::PendingMilestoneKey);
        for (int d = 0; d < static_cast<int>(milestones.size()); ++d) {
            const auto& milestone = milestones[d];
            // A reward is due when the streak equals a milestone exactly and that milestone is not
            // yet marked as given. The other branch catches one left pending by its index; only
            // this one resets the saved counter.
            if (currentStreak == milestone.noOflevel && DevicePref(ChefStreakManager::EventRewardKey) == 0 &&
                !milestone.isRewardGiven) {
                provider->SetPlayer_PrefNew(Key(Pref::CHEFSTREAK_CURR_MILESTONECOUNT), 0);
                Show(rewardPanel, true);
            } else if (d == pending && !milestone.isRewardGiven) {
                Show(rewardPanel, true);
            }
        }
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakPopup.ShowRewardScreen Fails : {0}", e.what()));
    }
}

void ChefStreakPopup::CheckFirstLaunchPopupShown() {
    auto& prefs = GameServices::Preferences();
    const std::string today = ChefStreakManager::TodayText();
    // Writes the date and the status together, and only while the status is 0. Once it is 1, later
    // calls change nothing.
    if (prefs.GetString(ChefStreakManager::StartDateKey) != today &&
        prefs.GetInt(ChefStreakManager::StartStatusKey) == 0) {
        prefs.SetString(ChefStreakManager::StartDateKey, today);
        prefs.SetInt(ChefStreakManager::StartStatusKey, 1);
    }
}

void ChefStreakPopup::OnClickInfoButton() {
    ClickSound();
    CheckFirstLaunchPopupShown();
    ShowInfoPopup();
}

void ChefStreakPopup::OnClickPlayButton() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto provider = Provider();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!flow || !provider || !popups) return;
    if (flow->currentActiveScreen == Screens::Resturant) {
        // Already in the highest unlocked cuisine, the player goes on without a cuisine change;
        // otherwise the switch below comes first.
        if (provider->GetCurrentCuisineID() == provider->GetHighestUnlockedCuisineID()) {
            if (auto link = UILink::instance.TryGet()) link->cuisineJumpDestination = CuisineJumpDestination::Kitchen;
            popups->HidePopup(popups->chefStreakPopup);
            auto game = GameLink::instance.TryGet();
            const int lives = game ? game->GetLife(EventManager::CurrentEvent) : 0;
            auto unlimited = FindObjectOfType<UnlimitedLifeManager>();
            // Unlimited lives let the player in with none left. Without a GameLink the count is 0,
            // which leads to the add-heart screen. The popup has been hidden by then in either
            // case.
            if (lives < 1 && !(unlimited && unlimited->_isUnlimitedLifeOn)) {
                if (auto hub = ResturantScreenController::resturant) hub->OpenAddHeartScreen();
                return;
            }
            QelDebug::Log("Lives full");
            if (mChefStreak) StartRoutine(mChefStreak->SameCuisineComplete());
            return;
        }
        SwitchToHighestCuisine();
        return;
    }
    // Set before the switch starts, to mark that Play was tapped outside the restaurant screen.
    if (mChefStreak) mChefStreak->isSwichedFromWorld = true;
    SwitchToHighestCuisine();
    if (auto top = popups->GetTopMostName()) QelDebug::Log("chef streak " + *top);
}

void ChefStreakPopup::SwitchToHighestCuisine() {
    if (auto link = UILink::instance.TryGet()) link->cuisineJumpDestination = CuisineJumpDestination::Kitchen;
    auto provider = Provider();
    if (provider) {
        int world = 0, cuisine = 0;
        // The current cuisine changes only if the id converts to a world and a cuisine number; the
        // popup is hidden in either case.
        if (provider->ConvertGivenCuisineIDToNumber(provider->GetHighestUnlockedCuisineID(), world, cuisine))
            provider->ChangeCurrentCuisine(world, cuisine);
    }
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) {
        Ref<ChefStreakPopup> self(this);
        // The screen change waits in HideCallback until the popup reports that it is hidden.
        popups->HidePopup(popups->chefStreakPopup, [self](int action) {
            if (self) self->HideCallback(action);
        });
    }
    UI::SceneSwitch::ifSwitchingToGameScene = true;
}

void ChefStreakPopup::HideCallback(int hideActionNum) {
    // Only -1 goes on to the loader screen; any other action number ends here with the popup
    // merely hidden.
    if (hideActionNum != -1) return;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->assetLoaderScreen);
    if (mChefStreak) StartRoutine(mChefStreak->SameCuisineComplete());
}

void ChefStreakPopup::PlaySfx() {
    ClickSound();
}

// ---- The teaser ----

void ChefStreakTeaserPopup::OnEnable() {
    mChefStreak = ChefStreakManager::_instance;
    if (mChefStreak) {
        mChefStreak->_timerUpdateCallback.Add(this, &ChefStreakTeaserPopup::UpdateChefStreakTimer);
        // Called once by hand so the text is filled before the first timer update. The arguments
        // are ignored, since the method reads the manager's text.
        UpdateChefStreakTimer({}, 0);
    }
    Ref<ChefStreakTeaserPopup> self(this);
    if (!FlyInFromIcon(*this, {0.4f, 0.f, 0.5f, 1.f}, [self] {
            if (self) self->OnAnimationComplete();
        }))
        OnAnimationComplete();
}

void ChefStreakTeaserPopup::OnAnimationComplete() {
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    // The teaser sets the same flag as the main popup, so showing either one counts.
    if (mChefStreak) mChefStreak->isChefStreakPopupShownFirstTime = true;
}

// Puts the timer text into the label's translated sentence as value1, where the other popups show
// the bare time.
void ChefStreakTeaserPopup::UpdateChefStreakTimer(const std::string&, float) {
    if (timerText && mChefStreak)
        timerText->Translate(List<Parameters>{Parameters("value1", mChefStreak->_timerResult)});
}

void ChefStreakTeaserPopup::OnClickInfoButton() {
    ClickSound();
    ShowInfoPopup();
}

void ChefStreakTeaserPopup::PlaySfx() {
    ClickSound();
}

void ChefStreakTeaserPopup::OnDisable() {
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
    // Has to name the same object and method as the Add in OnEnable, or the manager would go on
    // calling a disabled popup.
    if (mChefStreak) mChefStreak->_timerUpdateCallback.Remove(this, &ChefStreakTeaserPopup::UpdateChefStreakTimer);
}

// ---- The rules ----

void ChefStreakInfoPopup::OnEnable() {
    auto provider = Provider();
    if (!cuisineInfoData || !provider) return;
    // Shows the picture of the current cuisine; if there is none, the icon keeps the sprite it
    // already has.
    if (auto images = cuisineInfoData->GetInfoImages(provider->GetCurrentCuisineID()); images && _cuisineIcon)
        _cuisineIcon->SetSprite(images->popUpMainImage);
}

void ChefStreakInfoPopup::PlayTapSFX() {
    ClickSound();
}

// ---- Giving up ----

void ChefStreakGiveupPopup::OnEnable() {
    // Cleared at each opening, so a popup object that is shown again accepts a new tap on give up.
    givenUp = false;
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
    mChefStreak = ChefStreakManager::_instance;
    auto manager = mChefStreak.TryGet();
    if (manager) manager->_timerUpdateCallback.Add(this, &ChefStreakGiveupPopup::UpdateChefStreakTimer);
    if (manager && layerNoText) layerNoText->SetText(LayerText(manager->ChefLayerCount()));
    auto remote = manager ? manager->GetRemoteVariables() : nullptr;
    // The remote setting names a text key; a setting that sends the words themselves shows them as they are.
    if (infoText && remote)
        infoText->SetText(LocalizationManager::GetTranslation(remote->eventGiveupPopupText, "Common_UI"));
    try {
        // Same scale as the main popup: with a last milestone of 10, a streak of 3 starts the bar
        // at 0.3.
        if (manager) multiplierMilestone = 1.f / static_cast<float>(manager->CurrentLayerMilestones().back().noOflevel);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakGiveupPopup.OnEnable Fails : {0}", e.what()));
    }
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->backScreenElement = flow->kitchenScreen;
    currentStreak = Counter(Pref::CHEFSTREAKCOUNT).value_or(0);
    Show(fillObject, true);
    if (loadingBar) loadingBar->SetValue(multiplierMilestone * static_cast<float>(currentStreak));
    if (auto ui = UILink::instance.TryGet()) {
        // At most one screen is marked, and goalNotReached goes first when both exist.
        if (auto goal = ui->goalNotReached.TryGet())
            goal->_chefStreakPopupAnimationPlayed = true;
        else if (auto screen = ui->levelNotCompleted.TryGet())
            screen->_chefStreakPopupAnimationPlayed = true;
    }
    // The level stands paused under the popup: the popup's own tweens, and every one after it, run on real time.
    Tweens::SetDefaultUnscaled(true);
    // Both routines read currentStreak, and the second also reads the multiplier, so they start
    // after these are set.
    StartRoutine(SetCakeSpineAnim());
    StartRoutine(ChefStreakAnim());
}

void ChefStreakGiveupPopup::OnDisable() {
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(false);
    if (auto manager = mChefStreak.TryGet())
        manager->_timerUpdateCallback.Remove(this, &ChefStreakGiveupPopup::UpdateChefStreakTimer);
}

void ChefStreakGiveupPopup::UpdateChefStreakTimer(const std::string&, float) {
    if (timerText && mChefStreak) timerText->SetText(mChefStreak->_timerResult);
}

// Builds the animation name from the layer's cake and the streak. Layer 2 with a streak equal to
// the second milestone gives "Cupcake_Fail_L02"; a streak on neither of the first two gives
// "Cupcake_Base_Idle". The names must match those in the skeleton.
std::string ChefStreakGiveupPopup::GiveupCakeAnimation(int layer, int streak,
                                                       const List<ChefMilestoneData>& milestones) {
    static const char* const cakes[] = {"Donut", "Cupcake", "Browney"};
    // An empty name tells SetCakeSpineAnim to leave the cake's current animation running.
    if (layer < 1 || layer > 3) return {};
    const std::string cake = cakes[layer - 1];
    if (!milestones.empty() && streak == milestones[0].noOflevel) return cake + "_Fail_L01";
    if (milestones.size() > 1 && streak == milestones[1].noOflevel) return cake + "_Fail_L02";
    return cake + "_Base_Idle";
}

Routine ChefStreakGiveupPopup::SetCakeSpineAnim() {
    auto manager = mChefStreak.TryGet();
    if (!manager) co_return;
    const int layer = manager->ChefLayerCount();
    co_await WaitEndOfFrame();
    if (!spineCakeTower || !spineCakeTower->Valid()) co_return;
    try {
        const auto name = GiveupCakeAnimation(layer, currentStreak, manager->CurrentLayerMilestones());
        if (!name.empty()) spineCakeTower->SetAnimation(0, name, true);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("ChefStreakGiveupPopup.SetCakeSpineAnim Fails : {0}", e.what()));
    }
}

Routine ChefStreakGiveupPopup::ChefStreakAnim() {
    const float start = multiplierMilestone * static_cast<float>(currentStreak);
    if (loadingBar) loadingBar->SetValue(start);
    // Holds the drain until the screen switch is over, so the player sees it from the start. If
    // the flow is missing, the wait ends.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    // Streaks of 1 to 3 have their own setting; any other streak keeps the animationTime already
    // set.
    if (currentStreak == 3)
        animationTime = animationTime3;
    else if (currentStreak == 2)
        animationTime = animationTime2;
    else if (currentStreak == 1)
        animationTime = animationTime1;
    // The share of the bar lost per frame, so animationTime is a factor here and not a number of
    // seconds. A start of 0.3 and an animationTime of 0.5 give 0.15, and the bar goes from 0.3 to
    // 0.255 in the first frame.
    const float step = std::clamp(start * animationTime, 0.f, 1.f);
    // A step of zero would never empty the bar and the loop would not end. This also keeps the
    // breaking sound from playing for a streak of zero.
    if (step <= 0) co_return;
    PlayStreakBreakingSFX();
    while (loadingBar && loadingBar->value > 0) {
        co_await WaitFrame();
        // Tested again because the bar may have been destroyed during the wait.
        if (!loadingBar) co_return;
        const float next = loadingBar->value * (1 - step);
        // The drain eases out towards empty; the last sliver goes at once.
        loadingBar->SetValue(next < 0.002f ? 0.f : next);
    }
}

void ChefStreakGiveupPopup::PlaySfx() {
    if (auto audio = AudioController::instance.TryGet(); audio && !closeButtonClickSadAudio.empty())
        audio->PlaySFX(closeButtonClickSadAudio, 1);
}

void ChefStreakGiveupPopup::PlayStreakBreakingSFX() {
    if (auto audio = AudioController::instance.TryGet(); audio && !streakBreakingAudio.empty())
        audio->PlaySFX(streakBreakingAudio, 1);
}

void ChefStreakGiveupPopup::OnClickInfoButton() {
    PlaySfx();
    ShowInfoPopup();
}

void ChefStreakGiveupPopup::OnClickGiveupButton() {
    // Each tap would lose the streak and quit the level once more, and queue one more way to the hub.
    if (givenUp) return;
    PlaySfx();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!popups) return;
    // Set only once the popup flow is found, so a tap that could not hide the popup may be
    // repeated.
    givenUp = true;
    Ref<ChefStreakGiveupPopup> self(this);
    popups->HidePopup(popups->chefStreakGiveupPopup, [self](int action) {
        if (self) self->AfterGiveUpPopupHide(action);
    });
}

// Runs whatever the action number is. The loss event goes out while the saved streak still has its
// old value; the save and the cached copy are then zeroed together so that they agree.
void ChefStreakGiveupPopup::AfterGiveUpPopupHide(int) {
    AnalyticsMediator::Fire_Streak_Event_Lost();
    if (auto provider = Provider()) provider->SetPlayer_PrefNew(Key(Pref::CHEFSTREAKCOUNT), 0);
    GameServices::Preferences().SetInt(ChefStreakManager::CachedStreakKey, 0);
    if (auto manager = mChefStreak.TryGet()) manager->isGiveup = true;
    if (auto link = GameLink::instance.TryGet()) link->TriggerLevelQuitConfirmed();
    if (auto game = GameManager::instance.TryGet(); game && game->levelDataHandler)
        game->levelDataHandler->SetLooseData(GOALFAILTYPE::NA);
    LoseStreakData();
    // The loss is already recorded at this point, so an analytics failure is logged and changes
    // nothing else.
    try {
        FireAnalytics();
    } catch (const std::exception& e) {
        QelDebug::LogError(e.what());
    }
}

void ChefStreakGiveupPopup::LoseStreakData() {
    auto manager = mChefStreak.TryGet();
    auto provider = Provider();
    // The manager is told of the loss only while the event is unlocked and current and the player
    // is in the latest cuisine.
    if (!manager || !provider || !manager->isEventUnlockedAndLatest ||
        !provider->IsLatestCuisine(provider->GetCurrentCuisineID()))
        return;
    manager->LoseStreak(true, false);
}

// Names the goal that was missed, according to which of the three failed. NA gives an empty text.
std::string ChefStreakGiveupPopup::GetLooseBy(const LevelNotCompletedData& data) {
    switch (data.goalFailType) {
    case GOALFAILTYPE::PRIMARY: return std::string(EnumName(data.goalType));
    case GOALFAILTYPE::SECONDARY: return std::string(EnumName(data.subGoalType));
    case GOALFAILTYPE::TERTIARY: return std::string(EnumName(data.tertiaryGoalType));
    case GOALFAILTYPE::NA: break;
    }
    return {};
}

void ChefStreakGiveupPopup::FireAnalytics() {
    auto link = GameLink::instance.TryGet();
    if (!link) return;
    const LevelNotCompletedData lost = link->GetLevelNotCompletedData();
    const LevelCompletedData done = link->GetLevelCompletedData();
    auto game = GameManager::instance.TryGet();
    AnalyticsMediator::LevelOverallFailArgs overall;
    if (game && game->fpsAuditing) {
        // The measurement is ended before its figures are read. Without an auditor the frame rate
        // fields keep their defaults.
        game->fpsAuditing->FpsAuditingEnd();
        overall.fpsMin = game->fpsAuditing->MinFPS();
        overall.fpsAvg = game->fpsAuditing->AvgFPS(0);
        overall.fpsMax = game->fpsAuditing->MaxFPS();
    }
    // One less than the saved count, never below zero: 3 is sent as 2, while 0 or a missing
    // provider's -1 is sent as 0.
    overall.retryCount = std::max(0, DevicePref(Key(Pref::RETRYCOUNT).c_str()) - 1);
    overall.streakCount = DevicePref(Key(Pref::STREAKCOUNT).c_str());
    overall.timeLeft = lost.remainTime;
    // The level time less what was left: 60 with 15 remaining gives 45.
    overall.timeSpent = lost.levelTime - lost.remainTime;
    overall.sourceCoin = lost.coinsCollected;
    // Adds the coins collected in the lost level to the player's coins.
    overall.coinBalance = link->GetCoin() + lost.coinsCollected;
    overall.ability1 = lost.combo1_used;
    overall.ability2 = lost.combo2_used;
    overall.ability3 = lost.combo3_used;
    // Worked out once, since both failure events report it.
    const bool noBurn = game && game->currentPowerUpList.Contains(POWERUP::NOBURN);
    overall.noBurnStatus = noBurn;
    overall.targetCoin = lost.goalRequiredCount;
    AnalyticsMediator::FireLevelOverallFailEvent(overall);
    AnalyticsMediator::Fire_Lose_Event(lost.goalFinalCount, std::string(EnumName(lost.goalType)),
                                       lost.goalRequiredCount, GetLooseBy(lost));
    AnalyticsMediator::LevelCustomerArgs customers;
    customers.tallies = {done.itemBurned,          done.leftCustomerCount,  done.itemTrashed,
                         done.normalCustomerCount, done.happyCustomerCount, done.angryCustomerCount,
                         done.normalCustomerCount, done.totalItemServed,    done.tipsEarned,
                         done.patienceEarned};
    auto provider = Provider();
    customers.worldID = provider ? provider->worldNumber() : 0;
    customers.noBurnStatus = noBurn;
    // Without a manager the streak fields keep their defaults and the event is still sent.
    if (auto manager = mChefStreak.TryGet()) {
        customers.streakEventStatus = manager->IncrementalCurrentAbility();
        customers.streakNumber = manager->IncrementalStreakCount();
    }
    customers.targetCoin = lost.goalRequiredCount;
    customers.powerUpName = std::string(EnumName(game ? game->currentPowerup : POWERUP::NA));
    // Read by position: the two goal names, the two required counts, then the two final counts,
    // with the main goal first in each pair.
    customers.goals = {std::string(EnumName(lost.goalType)), std::string(EnumName(lost.subGoalType)),
                       ToText(lost.goalRequiredCount),       ToText(lost.subGoalRequiredCount),
                       ToText(lost.goalFinalCount),          ToText(lost.subGoalFinalCount)};
    // Any fail type other than PRIMARY is reported as "Sub_Goal", including TERTIARY and NA.
    AnalyticsMediator::FireLevelFailCustEvent("Level_Fail_Cust", customers,
                                              lost.goalFailType == GOALFAILTYPE::PRIMARY ? "Main_Goal" : "Sub_Goal");
}

void ChefStreakGiveupPopup::OnContinueButtonClicked() {
    ClickSound();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    // While the pause screen is active, the tap only makes its sound and no goal popup opens.
    if (flow && flow->currentActiveScreen == Screens::Pause) return;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!popups) return;
    popups->ShowPopup(EventManager::IsInsideEvent() ? popups->eventGoalNotMetPopup : popups->goalNotMetPopup);
}

// Goes straight to the manager, without the popup's hide callback or the level failure events.
// LossCounts decides whether leaving now costs the streak at all.
void ChefStreakGiveupPopup::OnApplicationQuit() {
    // Leaving the game from here loses the streak as giving up would, and the cloud hears of it at once.
    if (auto manager = mChefStreak.TryGet(); manager && manager->LossCounts(true)) manager->LoseStreak(true, true);
}
