/*
 * Decides where Continue leads after a won level and sends the star on its way.
 * LeaderboardStatusAtOpening has to run before ContinueButtonSetUp, since it sets the tier flag
 * that WillLeaderBoardActivate reads. Continue offers the leaderboard first, and otherwise goes on
 * to the event, endless, story bar or star flight route. leaderboardShown stops a second press
 * from opening the leaderboard again. On the star routes the result of GiveStars, kept in
 * starProgressBarShowNarrative, chooses between the narrative screen and the hub.
 */
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/EventProgression.h"
#include "game/events/event_system/PlayerProgression.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/meta/leaderboard/LeaderboardManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/meta/story/StoryProgressBarHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"

using com::tarvo::qel::server::core::CloudSaveController;
using com::tarvo::qel::server::core::InternetChecker;

namespace {

// Each id is shared by all the buttons, so starting a close stops every running opening tween and
// the other way round. Otherwise two tweens would pull at the same scale.
constexpr const char* openTween = "Button_Animation_Open";
constexpr const char* closeTween = "Button_Animation_Close";
constexpr float starFlight = 1.4f;

/// The star's arrival at the hub brings the camera back to the restaurant; it outlives the screen.
void StarReachedDiary() {
    // Each object is tested on its own, because the star can land after any of them has gone.
    if (auto link = UILink::instance.TryGet()) link->StarReachedDiaryCallback();
    if (auto game = GameLink::instance) game->MoveCameraToRestraunt();
    // Ends the transition that ShowStarToDiary began, so this function has to run even when no
    // star flies.
    if (auto manager = GameManager::instance) manager->postLevelStarTransition = false;
}

/// The hub's interface comes in once the camera is back at the restaurant's front, never over the kitchen.
void EnterHubAtFront(UI::VxScreenFlow& flow) {
    if (!flow.resturantScreen) return;
    // Kept on the hub screen, so it must be set before SwitchToScreen. It captures nothing of the
    // level screen. Both branches pass on or call the continuation, so the hub is not left waiting
    // when there is no manager.
    flow.resturantScreen->cameraMotionBeforeScreenIn = [](std::function<void()> continuation) {
        if (auto manager = LevelScreens::Manager())
            manager->MoveCameraToResturant(std::move(continuation));
        else if (continuation)
            continuation();
    };
}

} // namespace

bool LevelCompletedScreen::CheckIfLeaderboardActive() const {
    // The handler remembers the last popup shown, also once it has closed: the leaderboard does not follow itself.
    // Before any popup of the run it opens too, or it would never show on the first win after a start.
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups || !popups->leaderboardMainPopup) return false;
    const auto& last = popups->mActivePopupRef();
    // Compared by name, not by object. With no last popup the result is true; with the leaderboard
    // itself as the last one it is false.
    return !last || last->popupName() != popups->leaderboardMainPopup->popupName();
}

bool LevelCompletedScreen::WillLeaderBoardActivate() const {
    auto link = GameLink::instance;
    // The level index counts from 0, so indexes 0 to 2 of this cuisine stop here and index 3 (3 +
    // 1 = 4) goes on. The limit matches the one in LeaderboardStatusAtOpening, which commits the
    // score for just these levels; change both together.
    if (link && link->GetCurrentCuisineID() == "W01_C01" && _data.level + 1 < 4) return false;
    // Opening needs either a changed tier or at least one happy customer.
    if (!_ifLeaderboardReward && persistentScore < 1) return false;
    return CheckIfLeaderboardActive();
}

// Should run once for each win: the score of the first levels is added to the saved one, so a
// second run would count it twice. An early return leaves both flags false.
void LevelCompletedScreen::LeaderboardStatusAtOpening() {
    _ifLeaderboardReward = false;
    leaderboardShown = false;
    auto provider = DataProvider::instance.TryGet();
    auto link = GameLink::instance;
    if (!provider || !provider->uiSaveDataHandler || !link) return;
    auto ui = provider->uiSaveDataHandler->GetUiSaveData();
    if (!ui) return;
    std::string cuisine = link->GetCurrentCuisineID();
    SaveSpace::LeaderboardStatus* status = nullptr;
    for (auto& entry : ui->leaderboardStatuses)
        if (entry.cuisineID == cuisine) status = &entry;
    if (!status) {
        ui->leaderboardStatuses.Add(SaveSpace::LeaderboardStatus(cuisine));
        provider->SaveGame(GameDataEnum::ECONOMY_DATA);
        // Taken from the list after Add, because a growing list can move its elements and leave an
        // older pointer dangling.
        status = &ui->leaderboardStatuses.back();
    }
    auto manager = LevelScreens::Manager();
    if (!manager) return;
    // Ranks are assigned on a clone, so the manager's own leaderboard stays as it was.
    auto board = manager->GetCuisineLeaderboard().Clone();
    board.AssignRanks();
    if (board.tiers.empty()) return;
    Leaderboard::PlayerOnLeaderboad player;
    player.name = provider->GetPlayerName();
    player.score = link->GetCuisineHappyCustomer();
    player.isActualPlayer = true;
    int tier = 0, rank = 0;
    board.GetPositionInLeaderboard(player, tier, rank);
    // Any difference counts, a lower tier as well as a higher one. The comparison has to come
    // before the block below, which overwrites the saved tier with the new one.
    _ifLeaderboardReward = tier != status->tier;
    // Index 2 gives 3 and still commits; from index 3 on the saved status is left unchanged here.
    if (cuisine == "W01_C01" && _data.level + 1 <= 3) {
        status->lastSavedPatience += persistentScore;
        status->cuisineID = provider->GetCurrentCuisineID();
        status->rank = rank;
        status->tier = tier;
        provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    }
}

// The tier and score test of WillLeaderBoardActivate alone, without its cuisine, level and popup
// conditions.
bool LevelCompletedScreen::IsLeaderboardGratificationReqd() const {
    return _ifLeaderboardReward || persistentScore > 0;
}

bool LevelCompletedScreen::ShowProgressBar() const {
    // False as well where no next conversation can open (before the story, at an episode's last conversation, in
    // the coming-soon episode), so that Continue never fails past the last one.
    auto story = StoryModule::StoryManager::instance.TryGet();
    auto link = GameLink::instance;
    if (!story || !link) return false;
    int episodeNumber = link->GetEpisodeNumber();
    // With 5 episodes, indexes 0 to 3 pass and the last one, 4, returns false. The conversation
    // check below works the same way.
    if (episodeNumber < 0 || episodeNumber >= story->GetEpisodeCount() - 1) return false;
    auto episode = story->GetEpisode(episodeNumber);
    int c = link->GetConversationNumber();
    if (c < 0 || c >= episode.conversations.Count() - 1) return false;
    // The 1 is the star of this win, not yet given, so this must be asked before GiveStars. For a
    // threshold of 12 it is true with 11 stars and false with 10 or 12.
    return link->GetStars() + 1 == episode.conversations[c].starsForNextConv;
}

void LevelCompletedScreen::ContinueButtonSetUp() {
    // Remembered for Continue, which uses it to pick the star that belongs to the button set up
    // here.
    isLeaderBoardOpen = WillLeaderBoardActivate();
    LevelScreens::SetActive(continueButtonStar, false);
    // The two keys are used as the design names them.
    LevelScreens::SetText(continueButtonText,
                          LevelScreens::Translate(isLeaderBoardOpen ? "LevelCompleteScreen_Continue"
                                                                    : "LevelCompleteScreen_LeaderBoardComplete"));
    // Exactly one of the two button variants is active after these two lines.
    LevelScreens::SetActive(continueButtonWithoutVfx, isLeaderBoardOpen);
    LevelScreens::SetActive(continueButtonWithVfx, !isLeaderBoardOpen);
    // Only the variant with the effect has the star trigger, so nothing is queued when the other
    // one is shown.
    if (!WillLeaderBoardActivate()) Invoke("PostLevelDelayContinueWithStarVfx", 3);
    // An endless level gives no star, so its button never shows one.
    LevelScreens::SetActive(continueButtonStarOnLeaderBoard, !_data.isEndlessLevel && isLeaderBoardOpen);
}

void LevelCompletedScreen::PostLevelDelayContinueWithStarVfx() {
    // Runs 3 s after it was queued, so the button is tested again.
    if (!continueButtonWithVfx) return;
    if (auto animator = continueButtonWithVfx->GetComponent<Animator>()) animator->SetTrigger("StarAppears");
}

Routine LevelCompletedScreen::ButtonEntryRoutine() {
    // The buttons wait until the screen switch has finished animating. The flow is read anew each
    // time, and a missing flow counts as nothing pending.
    co_await WaitWhile([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return flow && flow->isSwitchAnimPending;
    });
    Ref<LevelCompletedScreen> self(this);
    AnimateButtons(continueButton, [self] {
        // A sign-in is tried only for a player who is offline to the cloud save but has internet.
        if (!CloudSaveController::IsLoggedIn() && InternetChecker::IsInternetReachable())
            if (auto cloud = CloudSaveController::Instance)
                cloud->StartAuthentication(com::tarvo::qel::server::login::LoginType::Auto, true);
        // The video button opens only after the Continue button has popped up, so the two appear
        // one after the other.
        if (self) self->AnimateButtons(self->watchAdButton, {});
    });
}

// Grows the target to 1.2 in 0.3 s, then settles it at 1 in 0.1 s. The linked action runs at the
// peak, not after the settling. A null target returns before it, so a chain of buttons stops
// there.
void LevelCompletedScreen::AnimateButtons(const Ref<Object>& target, std::function<void()> linked) {
    if (!target) return;
    Tweens::Kill(closeTween);
    Ref<Object> object = target;
    Tween::Scale(object, 1.2f, 0.3f).SetId(openTween).OnComplete([object, linked] {
        if (object) Tween::Scale(object, 1.f, 0.1f);
        if (linked) linked();
    });
}

void LevelCompletedScreen::AnimateButtonsClose(const Ref<Object>& target, std::function<void()> linked) {
    if (!target) return;
    Tweens::Kill(openTween);
    Tween::Scale(target, 0.f, 0.2f).SetId(closeTween);
    // Called at once, not at the end of the tween, so linked buttons shrink together.
    // AnimateButtons differs in this.
    if (linked) linked();
}

void LevelCompletedScreen::ShowRewardsPopUpforEvent() {
    auto& flow = LevelScreens::Flow();
    flow.backScreenElement = nullptr;
    auto progression = EventManager::CurrentEventProgression().As<Pantrova::EventSystem::DideziviEventProgression>();
    auto record = EventManager::CurrentPlayerProgression().As<Pantrova::EventSystem::DideziviPlayerProgression>();
    // Both casts succeed only for a pass event; any other kind goes straight to the event screen.
    if (progression && record) {
        EventManager::isResultScreen = true;
        if (progression->CanReward(EventManager::CurrentLevel())) {
            LevelScreens::SetActive(eventLevelCompletedBG, false);
            LevelScreens::SetActive(levelCompletedScreenPanel, false);
            // A routine, because the popup may need several frames to open. The panel is hidden
            // first, and the routine shows it again if the popup fails.
            StartRoutine(ShowEventRewardsPopup());
        }
        return;
    }
    ToEventScreen();
}

void LevelCompletedScreen::ToEventScreen() {
    auto& flow = LevelScreens::Flow();
    flow.SwitchToScreen(flow.gameEventScreen);
    if (auto manager = LevelScreens::Manager()) manager->SetCameraToRestaurant();
}

Routine LevelCompletedScreen::ShowEventRewardsPopup() {
    // The popup is asked for by its name; one that does not open leaves the player on the way to the event
    // screen rather than on this screen with its panels hidden.
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups) {
        auto popup = popups->eventLevelRewardsPopupRevamp;
        popups->ShowPopup(popup);
        // Polls once a frame for up to 3 s of unscaled time. The test comes before the wait, so a
        // popup that is already open ends the routine at once, with no screen switch.
        for (float waited = 0; waited < eventPopupWait; waited += Time::UnscaledDeltaTime()) {
            if (popup && popup->popupObject) co_return;
            co_await WaitFrame();
        }
    }
    QelDebug::LogError("The event's level reward popup did not open");
    LevelScreens::SetActive(levelCompletedScreenPanel, true);
    ToEventScreen();
}

// Closes the buttons, then takes the first route that applies: leaderboard, event, endless level,
// story progress bar, or the star's flight to the hub or the narrative. The order matters, as
// ShowProgressBar counts on the star not being given yet.
void LevelCompletedScreen::Continue() {
    bool insideEvent = LevelScreens::InsideEvent();
    if (!insideEvent) ClearMiscProgItems();
    LevelScreens::SetActive(fireWorksVfx, false);
    LevelScreens::SetActive(preAnimatedStar, false);
    LevelScreens::PlayClickSound();
    Ref<LevelCompletedScreen> self(this);
    AnimateButtonsClose(continueButton, [self] {
        if (self) self->AnimateButtonsClose(self->watchAdButton, {});
    });
    // OpenLeaderboard stands last because it hides panels and shows a popup, which must happen
    // only when all other conditions hold. On success the rest is left to the leaderboard's own
    // Continue; when it fails, the ordinary route goes on in the same press.
    if (!insideEvent && !leaderboardShown && WillLeaderBoardActivate() && OpenLeaderboard()) return;
    LevelScreens::SetActive(levelCompletedScreenBottomPanel, false);
    if (!insideEvent)
        if (auto manager = LevelScreens::Manager()) manager->ContinueAfterLevelCompleted();

    auto& flow = LevelScreens::Flow();
    if (insideEvent) {
        if (EventManager::HasMapProgression()) {
            // The flag and the scene are set before the switch to the loader screen.
            EventManager::EnterMapScene = true;
            if (auto link = GameLink::instance) link->SetEventScene(EventManager::pEventMapScene());
            flow.backScreenElement = nullptr;
            flow.SwitchToScreen(flow.assetLoaderScreen);
        } else {
            ShowRewardsPopUpforEvent();
        }
    } else if (_data.isEndlessLevel) {
        ChooseNextScreen(true);
    } else if (ShowProgressBar()) {
        // This route gives and saves the star itself, so neither is done here.
        InitStarCollectionProgressBar(isLeaderBoardOpen);
    } else {
        auto story = StoryModule::StoryManager::instance.TryGet();
        // True when the star leads to the narrative screen; the star is given and saved before any
        // screen switch.
        starProgressBarShowNarrative = story && story->GiveStars();
        if (story) story->SaveStarProgress();
        ShowStarToDiary(isLeaderBoardOpen ? continueButtonStarOnLeaderBoard : continueButtonStar);
        LevelScreens::SetActive(continueButtonStar, !isLeaderBoardOpen);
        LevelScreens::SetActive(continueButtonStarOnLeaderBoard, WillLeaderBoardActivate());
        if (levelCompleteScreenPannelCanvasGroup) levelCompleteScreenPannelCanvasGroup->interactable = true;
        // Only the hub needs the camera brought back first, and the motion must be in place before
        // the switch below.
        if (!starProgressBarShowNarrative) EnterHubAtFront(flow);
        flow.SwitchToScreen(starProgressBarShowNarrative ? flow.narrativeScreenMainMenu : flow.resturantScreen);
    }

    // Every route except the opened leaderboard comes through here, even while the story bar is
    // still running.
    if (auto game = GameLink::instance) game->RestrauntMusic();
    CloudSaveController::SendGameDataToCloud(false);
    LevelScreens::SetActive(InfoPanel, false);
    ResetContinueButtons();
}

// Returns true only when the popup is up and carries a leaderboard component. On failure the two
// panels are shown again, so the caller can go on as if nothing had been tried.
bool LevelCompletedScreen::OpenLeaderboard() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups || !popups->leaderboardMainPopup) return false;
    LevelScreens::SetActive(levelCompletedScreenPanel, false);
    LevelScreens::SetActive(levelCompletedScreenTopPanel, false);
    AnalyticsMediator::FireEvent("Leaderboard_appeared");
    popups->ShowPopup(popups->leaderboardMainPopup);
    const auto& shown = popups->mActivePopupUIRef();
    auto board = shown ? shown->ObjectRef()->GetComponent<Leaderboard::LeaderboardManager>()
                       : Ref<Leaderboard::LeaderboardManager>();
    if (!board) {
        // Nothing to show: the ordinary route goes on at once.
        LevelScreens::SetActive(levelCompletedScreenPanel, true);
        LevelScreens::SetActive(levelCompletedScreenTopPanel, true);
        return false;
    }
    // Set only on success, so a failed opening is not taken for a shown leaderboard.
    leaderboardShown = true;
    board->_ifLeaderboardReward = board->InitUI(persistentScore);
    board->LeaderBoardGratification();
    // The board's Continue starts locked when InitUI reports a reward, and usable otherwise.
    board->ContinueButtonInteractable(!board->_ifLeaderboardReward);
    return true;
}

void LevelCompletedScreen::InitStarCollectionProgressBar(bool isLeaderBoardContinueClicked) {
    CancelInvoke("DisableStreakEventPanel");
    auto star = isLeaderBoardContinueClicked ? continueButtonStarOnLeaderBoard : continueButtonStar;
    // Locks the panel so Continue cannot be pressed twice while the bar runs. The end callback
    // unlocks it, as does the branch without a bar.
    if (levelCompleteScreenPannelCanvasGroup) levelCompleteScreenPannelCanvasGroup->interactable = false;
    Ref<LevelCompletedScreen> self(this);
    auto bar = com::tarvo::qel::ui::StoryProgressBarHandler::Spawn(storyProgressHandler, ObjectRef());
    auto story = StoryModule::StoryManager::instance.TryGet();
    // Without a bar the star is still given and saved, and the screen changes at once, so the win
    // is not lost.
    if (!bar) {
        starProgressBarShowNarrative = story && story->GiveStars();
        if (story) story->SaveStarProgress();
        if (levelCompleteScreenPannelCanvasGroup) levelCompleteScreenPannelCanvasGroup->interactable = true;
        ChangeScreen();
        return;
    }
    bar->Initialize(star, levelCompletedScreenPanel, 0.2f, 0.8f, false, [self](Ref<Object> handler) {
        if (self) self->OnStoryProgressBarAnimationEnd(handler);
    });
    // The star is given here but saved in OnStoryProgressBarAnimationEnd. ChangeScreen reads this
    // flag after that, so it has to be set before the animation ends.
    starProgressBarShowNarrative = story && story->GiveStars();
}

void LevelCompletedScreen::OnStoryProgressBarAnimationEnd(const Ref<Object>& handler) {
    if (auto story = StoryModule::StoryManager::instance.TryGet()) story->SaveStarProgress();
    if (handler) Destroy(handler);
    // The two conditions are exact opposites, so one star is shown and the other hidden. With no
    // tier change and 0 happy customers it is the plain one; with 1 customer it is the leaderboard
    // one.
    LevelScreens::SetActive(continueButtonStar, !_ifLeaderboardReward && persistentScore < 1);
    LevelScreens::SetActive(continueButtonStarOnLeaderBoard, _ifLeaderboardReward || persistentScore > 0);
    if (levelCompleteScreenPannelCanvasGroup) levelCompleteScreenPannelCanvasGroup->interactable = true;
    ChangeScreen();
}

// Tries the targets in order of priority: narrative, ready daily challenge, forced upgrade, hub. A
// helper that returns true has shown its own screen, so a further switch would replace it.
void LevelCompletedScreen::ChangeScreen() {
    auto& flow = LevelScreens::Flow();
    if (starProgressBarShowNarrative) {
        flow.SwitchToScreen(flow.narrativeScreenMainMenu);
        return;
    }
    if (DailyChallengeSystem::DailyChallengeSystemManager::ShowScreenIfChallengeReady()) return;
    if (auto manager = LevelScreens::Manager()) manager->SetCameraToRestaurant();
    if (UI::ShowForcedUpgradeScreen(false)) return;
    EnterHubAtFront(flow);
    flow.SwitchToScreen(flow.resturantScreen);
}

// The route of endless levels: the order of ChangeScreen without the narrative, as no star was
// given that could open one.
void LevelCompletedScreen::ChooseNextScreen(bool moveToResturantBeforeSwitch) {
    if (DailyChallengeSystem::DailyChallengeSystemManager::ShowScreenIfChallengeReady()) return;
    if (UI::ShowForcedUpgradeScreen(true)) return;
    auto& flow = LevelScreens::Flow();
    if (moveToResturantBeforeSwitch) EnterHubAtFront(flow);
    flow.SwitchToScreen(flow.resturantScreen);
}

void LevelCompletedScreen::ShowStarToDiary(const Ref<Object>& star) {
    if (auto manager = LevelScreens::Manager()) manager->postLevelStarTransition = true;
    auto vfx = VFX::FlyVFXManager::instance;
    // With no star or nowhere to fly to, the arrival is run at once, so the camera still returns
    // and the transition flag is cleared.
    if (!star || !vfx || !vfx->VFXDiaryTransform) {
        StarReachedDiary();
        return;
    }
    // The arrival callback is a free function, not a method, so the star can land after this
    // screen has closed.
    vfx->CreateCustomCurvePathVFX({star}, starCurveDestination, {vfx->VFXDiaryTransform}, true, starFlight, 0, false,
                                  StarReachedDiary);
}

// Hides both variants; ContinueButtonSetUp turns the right one on again at the next win.
void LevelCompletedScreen::ResetContinueButtons() {
    LevelScreens::SetActive(continueButtonWithVfx, false);
    LevelScreens::SetActive(continueButtonWithoutVfx, false);
}
