/*
 * Runs the restaurant hub's lifecycle: each enable attaches listeners, pays leftover prizes, fills
 * the display and starts routines for whatever has to appear later, and each disable detaches the
 * listeners again. Services are looked up through instance references that may be empty, so most
 * steps are skipped when their service is absent. Routines that open popups or toasts first wait
 * until the screen flow has finished its switch animation, and some also wait for tours, open
 * popups and the daily login check. Start handles sign-in and the game-loaded report, while
 * OnDestroy releases the offer countdown badges.
 */
#include "game/ui/hub/ResturantScreenController.h"
#include "game/events/EventManager.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/meta/milestones/MilestoneUIHandler.h"
#include "game/meta/spinwheel/SpinWheelRules.h"
#include "game/online/notifications/NotificationHandler.h"
#include "game/online/services/support/RateUs.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/CustomizationSync.h"
#include "game/core/foundation/timers/PlayerIdleTimerManager.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/inbox/InboxManager.h"
#include "game/online/services/support/SupportChatManager.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "game/store/ads/AdManager.h"
#include "game/store/ads/AdRewardController.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/iap/IapService.h"
#include "game/store/offers/OfferCountDownItem.h"
#include "game/store/offers/OfferManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/loading/DisplayLoadingTask.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/widgets/ScrollItemController.h"
#include "game/ui/hub/ToastNotification.h"
#include "game/ui/inbox/InboxPendingClaims.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/upgrades/cta/CTAReference.h"

#include <chrono>

REGISTER(ResturantScreenController)

namespace {

// Reads the instance on every call instead of caching it, so the result may be empty and callers
// test it before use.
Ref<TimerFramework::TimerManager> Timers() {
    return TimerFramework::TimerManager::instance;
}

// Finds a component that sits beside the timer service on the same object. A missing service and a
// missing component both give an empty Ref, so callers need only one test.
template <class T>
Ref<T> OnTimers() {
    auto timers = Timers();
    return timers ? timers->GetComponent<T>() : Ref<T>();
}

/// The timer service's idle-tap timer, made on the timer service's object when it has none yet.
Ref<TimerFramework::PlayerIdleTimerManager> IdleTimer() {
    // Searching first keeps one idle timer in use: a component is added only when the search finds
    // none, so a second enable does not stack another one.
    if (auto idle = FindObjectOfType<TimerFramework::PlayerIdleTimerManager>()) return idle;
    auto timers = Timers();
    return timers ? timers->ObjectRef()->AddComponent<TimerFramework::PlayerIdleTimerManager>()
                  : Ref<TimerFramework::PlayerIdleTimerManager>();
}

} // namespace

// The order matters here: listeners go on first, leftover prizes are paid next, and only then does
// InitFillData draw the counters. A listener added here needs its matching removal in OnDisable,
// because this runs again each time the hub is shown.
void ResturantScreenController::OnEnable() {
    AdRewardController::InitializeStoreGem();
    // Emplacing replaces the validator of the previous enable, and its constructor evaluates the
    // gates again, so progress made on other screens counts when the hub returns.
    buttonConfig.emplace(levelBasedButtonShow);
    // Set before the services below are touched, so code they call can already reach the hub
    // through this reference.
    resturant = Ref(this);
    if (auto link = UILink::instance.TryGet()) link->resturant = Ref(this);

    if (auto idle = IdleTimer()) idle->onPlayerIdleTimer.Add(this, &ResturantScreenController::IdleTimerListener);
    // The hand and its flag are reset together, so a nudge that was showing when the hub was left
    // does not count as still running.
    if (nudgeHand) nudgeHand->SetActive(false);
    ifNudging = false;

    // The listener is identified by this object and this method. OnDisable builds an equal one to
    // take it off, so the two places must name the same method.
    if (auto lives = OnTimers<LifeManager>())
        lives->RegisterLifeUpdate(LifeManager::LifeUpdate(this, &ResturantScreenController::LifeUpdate));
    if (auto unlimited = OnTimers<UnlimitedLifeManager>())
        unlimited->OnUnlimitedLifeToggled.Add(this, &ResturantScreenController::UnlimitedLifeChangeCallback);
    auto& offers = Offers::OfferManager::Instance();
    offers.RegisterTimerUpdateCallback(
        Offers::OfferManager::TimerUpdateListener(this, &ResturantScreenController::OfferTimerUpdate));
    offers.RegisterTimerCompleteCallback(
        Offers::OfferManager::TimerCompleteListener(this, &ResturantScreenController::OfferTimerComplete));
    // A wheel's prize that the game was closed before collecting is paid before the counters are shown.
    SpinWheel::PayLeftoverPrize();
    // So is a letter's gift whose claim the backend took just before the game was closed.
    StartRoutine(TarvoConnect::Inbox::PendingClaims::Resume());
    InitFillData(true);
    if (auto link = GameLink::instance.TryGet()) link->RestrauntMusic();

    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) {
        // With the hub current there is no screen to go back to, and home now means the hub's own
        // screen element.
        flow->backScreenElement = nullptr;
        flow->homeScreenElement = flow->resturantScreen;
    }
    if (auto provider = DataProvider::instance.TryGet()) {
        // Both failed-attempt counters start again from 0 whenever the hub is shown, not only
        // after a win.
        provider->SetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::SUBGOALFAILEDATTEMPT), 0);
        provider->SetPlayerPref(GameManager::PrefKey(GameManager::LevelPrefs::MAINGOALFAILEDATTEMPT), 0);
    }
    RegisterCoinEffectCallbacks();
    if (auto link = GameLink::instance.TryGet()) link->ShowNPCCustomers();
    // Kept in a member so that OnDisable can remove the streak callbacks from the same manager
    // that this enable used.
    mChefStreak = ChefStreakManager::_instance;
    _chefStreakPopupAnimationPlayed = false;
    SwitchingFromWorld();
    StartRoutine(WaitForScreenSwitch());
    CheckForCustomisationPopup();
    StartRoutine(ShowPendingRewards());
    StartRoutine(ShowPendingMilestoneChest());
    StartRoutine(CheckOfferSystemCountDown());
    if (auto achievements = AchievementSystem::AchievementSystemManager::instance.TryGet())
        achievements->AchievementPreviousDataMigrator();
    // A lambda cannot be matched for removal later, so the returned id is stored and OnDisable
    // removes the listener by it.
    supportListener = SupportChatManager::onSupportNewMsg().Add(*this, [this] { OnSupportNewMessage(); });
    // Called once directly as well, since messages that came while the hub was disabled raised no
    // call to this listener.
    OnSupportNewMessage();
    TarvoConnect::Inbox::InboxManager::pCurrentLanguage = LocalizationManager::CurrentLanguage();
    SetupInboxOption();
    newMailListener = TarvoConnect::Inbox::InboxManager::NewMailChanged().Add(*this, [this] { SetupInboxOption(); });
    DisplayLoadingTask::SetProgressBarLoading();
    if (auto daily = GameLink::GetDailyLoginController()) daily->OpenDailyLoginPopup();
    // The look depends on the level ahead, which may have changed since the last visit, so it is
    // chosen again on each enable.
    if (auto manager = GameManager::instance)
        levelSpeicficSpriteData.SwitchUI(manager->GetLevelDifficultyToSwitchUI(), *this);
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        popups->isAnyPopupOpenCallback.Add(this, &ResturantScreenController::OnPopupOpened);
    FacebookLoginSystem::FacebookRewardHandler::OnRestaurantShown();
    StartRoutine(ShowAchievementToast());
    StartRoutine(ShowUpgradeToolTip());
    // LifeUpdate is already registered at this point, so an update raised by the load reaches the
    // lives display.
    if (auto lives = OnTimers<LifeManager>()) lives->LoadLifeData();
    NotificationHandler::Initialize().Invoke();
    // The meter hides itself inside live events.
    if (auto meter = GetComponentInChildren<Scripts::MilestoneSystem::MilestoneUIHandler>(true))
        meter->SetMilestoneMeter();
    // Both free-spin cues are hidden before ActivateSpinToolTip restarts the cue, so nothing from
    // the previous visit stays on screen.
    if (freeSpinWheelTooltip) freeSpinWheelTooltip->SetActive(false);
    if (freeSpinTooltipCTA) freeSpinTooltipCTA->SetActive(false);
    ActivateSpinToolTip();
    // The teaser takes the badge's object as its icon; without a badge reference it gets an empty
    // one in its place.
    SetAnticipationFeatureStatus(GameRemoteData::FeatureName::Achievement, achievementAnticiSlider,
                                 achCTARef ? achCTARef->ObjectRef() : Ref<Object>(), achievementAnticiVfx);
    SetAnticipationFeatureStatus(GameRemoteData::FeatureName::DailyChallenge, dialyChallengeAnticiSlider,
                                 dcCTARef ? dcCTARef->ObjectRef() : Ref<Object>(), dialyChallengeAnticiVfx);
    CheckCustomisationNotification();
    ShowIdleEarningBadge();
    StartRoutine(CheckLocalizationUpdatePopup());
    StartRoutine(CheckDamagedSavePopup());
    // The retry runs only while the inbox has not started, and the hook itself is tested because
    // it may not be set.
    if (!TarvoConnect::Inbox::InboxManager::isInboxInitialize && TarvoConnect::Inbox::InboxManager::InitAgain)
        TarvoConnect::Inbox::InboxManager::InitAgain();
    GameSceneTooltipManager::StartRestaurantBarks();
}

void ResturantScreenController::Start() {
    using com::tarvo::qel::server::core::CloudSaveController;
    // Sign-in is tried only for a player who is not logged in and has a network; an offline start
    // goes straight on to the hub.
    if (!CloudSaveController::IsLoggedIn() && com::tarvo::qel::server::core::InternetChecker::IsInternetReachable())
        if (auto cloud = CloudSaveController::Instance.TryGet())
            cloud->StartAuthentication(com::tarvo::qel::server::login::LoginType::Auto, true);
    // Two flags guard the report. The provider's flag marks the first hub visit, and the static
    // one lasts for the whole run, so a hub created again does not send the report twice.
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->ifResturantFirstVisit) {
        provider->ifResturantFirstVisit = false;
        if (!FiredGameLoadedEvent) {
            FiredGameLoadedEvent = true;
            if (auto manager = GameManager::instance.TryGet()) {
                auto since = std::chrono::system_clock::now() - manager->startLoadTime;
                // The cast drops fractions: a load of 12.9 seconds is reported as 12.
                AnalyticsMediator::FireGameLoaded(
                    static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(since).count()));
            }
        }
    }
    AdManager::Init();
    // Won stars fly into the story bar once the story has begun, else onto the level's star.
    bool storyBegun = GameLink::instance && GameLink::instance->GetEpisodeNumber() >= 0 && narrStar;
    // Episode 0 already counts as begun, so stars then fly to narrStar. A negative episode number,
    // a missing GameLink or an unset narrStar sends them to VFXPos.
    if (auto vfx = VFX::FlyVFXManager::instance.TryGet()) vfx->VFXDiaryTransform = storyBegun ? narrStar : VFXPos;
}

// Mirrors OnEnable. Services are looked up again and may be gone by now, for instance while the
// scene is torn down, hence the test before each removal.
void ResturantScreenController::OnDisable() {
    TarvoConnect::Inbox::InboxManager::NewMailChanged().Remove(newMailListener);
    newMailListener = {};
    SupportChatManager::onSupportNewMsg().Remove(supportListener);
    supportListener = {};
    // Uses the plain search, not IdleTimer(), which would create a timer just to remove a listener
    // from it.
    if (auto idle = FindObjectOfType<TimerFramework::PlayerIdleTimerManager>())
        idle->onPlayerIdleTimer.Remove(this, &ResturantScreenController::IdleTimerListener);
    if (auto lives = OnTimers<LifeManager>())
        lives->UnRegisterLifeUpdate(LifeManager::LifeUpdate(this, &ResturantScreenController::LifeUpdate));
    if (auto unlimited = OnTimers<UnlimitedLifeManager>())
        unlimited->OnUnlimitedLifeToggled.Remove(this, &ResturantScreenController::UnlimitedLifeChangeCallback);
    auto& offers = Offers::OfferManager::Instance();
    offers.UnRegisterTimerUpdateCallback(
        Offers::OfferManager::TimerUpdateListener(this, &ResturantScreenController::OfferTimerUpdate));
    offers.UnRegisterTimerCompleteCallback(
        Offers::OfferManager::TimerCompleteListener(this, &ResturantScreenController::OfferTimerComplete));
    // The free-spin subscription is not made directly in OnEnable, so freeSpinListening records
    // whether there is one to undo.
    if (auto timers = TimerFramework::TimerManager::instance; timers && freeSpinListening)
        timers->Unsubscribe({this, &ResturantScreenController::FreeSpinTimerCompleteCallback});
    freeSpinListening = false;
    DeActivateSpinwheel();
    // These callbacks are removed whether or not the streak timer was started during this visit.
    if (auto streak = mChefStreak.TryGet()) {
        streak->_timerUpdateCallback.Remove(this, &ResturantScreenController::UpdateChefStreakTimer);
        streak->_timerCompleteCallback.Remove(this, &ResturantScreenController::CompleteChefStreakTimer);
    }
    CancelInvoke();
    HideAllTooltips();
    UnRegisterCoinEffectCallbacks();
    if (auto link = GameLink::instance.TryGet()) link->HideNPCCustomers();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet())
        popups->isAnyPopupOpenCallback.Remove(this, &ResturantScreenController::OnPopupOpened);
    FeatureAnticipation::shouldUpdateAnticipation = false;
}

void ResturantScreenController::OnDestroy() {
    // Hiding the hub does not release the badges, so those still listed are given back here. They
    // go through AddressableService, and empty entries are skipped.
    for (auto& item : offerCountDownItems)
        if (item) AddressableService::ReleaseInstance(item->ObjectRef());
    offerCountDownItems.clear();
}

void ResturantScreenController::CheckCustomisationNotification() {
    bool shown = Customization::CatalogueSync::Instance().CustomisationBadgeShown();
    if (newItemNotificationForCustomisation) newItemNotificationForCustomisation->SetActive(shown);
}

// Lights the badge when at least one finished earning belongs to the world the player is in. With
// finished earnings in worlds 1 and 3, it shows in world 3 and stays off in world 2. If the
// provider or the fame manager is missing, it is hidden.
void ResturantScreenController::ShowIdleEarningBadge() {
    if (!IdleEarningNotificationIcon) return;
    auto provider = DataProvider::instance.TryGet();
    auto fame = OnTimers<UI::FameManager>();
    bool shown = false;
    if (provider && fame) {
        for (const auto& id : fame->completedEarning) {
            // Declared inside the loop so that each id starts from 0 and cannot inherit the world
            // of the id before it.
            int world = 0, cuisine = 0;
            provider->ConvertGivenCuisineIDToNumber(id, world, cuisine);
            if (world == provider->worldNumber()) shown = true;
        }
    }
    IdleEarningNotificationIcon->SetActive(shown);
}

// Waits in two stages: first for the switch animation and one more frame, so the badge can be
// refreshed early, then for a clear hub before the toast itself.
Routine ResturantScreenController::ShowAchievementToast() {
    // A missing screen flow ends the wait at once, so the routine cannot hang on it.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitFrame();
    // The badge follows the trees as the hub's enable rebuilt them, with the toasts still waiting.
    if (achCTARef) achCTARef->Set();
    // A tour on the hub (the achievements' own, when the level that opens them also completes one) has its bubble
    // where the toast drops in, and a popup (the day's calendar, which opens by itself a moment after the hub)
    // would hide it: the toast waits until the tour is over and the hub is clear.
    co_await WaitWhile([] {
        if (UITutorialManager::TourActive()) return true;
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        if (popups && !popups->IsAllPopupClosed()) return true;
        // While the daily login check is pending its popup is not open yet, so the popup test
        // above would pass too soon without this one.
        auto daily = GameLink::GetDailyLoginController();
        return daily && daily->IsCheckPending();
    });
    if (toastNotification) toastNotification->Init();
}

bool ResturantScreenController::SetAnticipationFeatureStatus(GameRemoteData::FeatureName feature,
                                                             const Ref<Slider>& slider, const Ref<Object>& icon,
                                                             const Ref<Object>& effect) {
    return FeatureAnticipation::ShowProgress(feature, slider, icon, effect);
}

Routine ResturantScreenController::TriggRUP() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    // The first call returns the trigger and the second pair of parentheses invokes it.
    support::RateUsViewer::TriggerRateUsPopup()();
}

Routine ResturantScreenController::ShowPendingRewards() {
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchAnimPending;
    });
    co_await WaitEndOfFrame();
    // Unlike the chest routine below, this does not wait for a tour to end: with a tour active it
    // does nothing, and the next enable of the hub tries again.
    if (!UITutorialManager::TourActive()) iap::IapService::ProcessPendingReward();
}

Routine ResturantScreenController::ShowPendingMilestoneChest() {
    // Tested before the wait, so the usual case of no waiting chest ends here without polling.
    if (Scripts::MilestoneSystem::MilestoneSystemHandler::PendingChest().empty()) co_return;
    // The conditions are tested together on each check, so the wait ends only when the switch,
    // tour, popups and daily login check are all clear at the same moment.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        if (flow && flow->isSwitchAnimPending) return true;
        if (UITutorialManager::TourActive()) return true;
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        if (popups && !popups->IsAllPopupClosed()) return true;
        auto daily = GameLink::GetDailyLoginController();
        return daily && daily->IsCheckPending();
    });
    // Tested after the wait, because the wait can be long and what counts is whether the player is
    // in an event when the popup would open. Leaving here does not touch the pending chest.
    if (EventManager::IsInsideEvent()) co_return;
    Scripts::MilestoneSystem::GetMilestoneSystemInstance()->ShowPendingChest();
}
