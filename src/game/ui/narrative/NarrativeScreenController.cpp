/*
 * Runs a conversation screen from opening to the choice of what follows. OnEnable prepares the
 * flow, camera input and music and hands the player component to the story manager. A skip and a
 * natural end both arrive at AfterNarrationOver, which acts once per opening. From there the way
 * leads directly to another screen, or through DisplayStoryProgressionBar, which holds the next
 * step back until the progress bar has finished.
 */
#include "game/ui/narrative/NarrativeScreenController.h"

#include "game/avatar/CustomizationConstants.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"

#include "game/devtools/cheats/TestSceneCheatSystem.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/story/ConversationPlayer.h"
#include "game/meta/story/StoryManager.h"
#include "game/meta/story/StoryProgressBarHandler.h"
#include "game/store/rewards/RewardScreens.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/ScenePages.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/screen/ShowUpgradeScreen.h"

namespace UI {

REGISTER(NarrativeScreenController)

namespace {

VxScreenFlow* Flow() {
    return VxScreenFlow::_sMyscreenFlow.TryGet();
}

void CameraToRestaurant() {
    if (auto manager = GameManager::instance.TryGet()) manager->SetCameraToRestaurant();
}

} // namespace

void NarrativeScreenController::OnEnable() {
    // The component is reused between conversations, so the once-only guard of AfterNarrationOver
    // has to be lifted at each opening.
    _ifClickedToComplete = false;
    // The progress bar hid the panel at the end of the last conversation.
    if (narrativeScreenPannel) narrativeScreenPannel->SetActive(true);
    // In a developer test scene the tester chooses what plays: the story's own position neither plays nor changes.
    if (FindObjectOfType<TestSceneCheatSystem>()) return;
    if (auto link = GameLink::instance) link->DisableCameraInput();
    // With no back element set, the flow keeps no return screen from whatever was shown before the
    // conversation.
    if (auto flow = Flow()) flow->backScreenElement = nullptr;
    // The avatar onboarding opens the story itself once the chef is dressed and named.
    if (!Customization::CustomizationConstants::IsOnBoardingPaying)
        if (auto story = StoryModule::StoryManager::instance.TryGet()) story->Init(convPlayer);
    if (auto link = GameLink::instance) {
        link->NarrationMusic();
        link->SetNarrativeStatus(true);
    }
    // Saved at once, so that a game closed during the conversation plays it again at the next start.
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::NARRATIVE_DATA);
}

void NarrativeScreenController::OnDisable() {
    // Ends a skip that is still in its short wait, so that AfterNarrationOver does not switch
    // screens after this one has closed.
    StopAllRoutines();
    if (auto link = GameLink::instance) link->RestrauntMusic();
}

void NarrativeScreenController::Skip() {
    StartRoutine(SkipRoutine());
}

Routine NarrativeScreenController::SkipRoutine() {
    if (convPlayer) {
        // The button goes first, so that it cannot be tapped during the wait that follows.
        if (convPlayer->continueButton) convPlayer->continueButton->SetActive(false);
        convPlayer->ShowHideHandOnNarration(false);
        convPlayer->OnSkipAnimation();
    }
    // Leaves the skip animation 0.2 seconds before the screen is changed.
    co_await WaitSeconds(0.2f);
    AfterNarrationOver(true);
}

// The natural end needs no wait: it hides the same controls as a skip and goes straight on,
// reporting that nothing was skipped.
void NarrativeScreenController::AllDialogsOver() {
    if (convPlayer) {
        if (convPlayer->continueButton) convPlayer->continueButton->SetActive(false);
        convPlayer->ShowHideHandOnNarration(false);
    }
    AfterNarrationOver(false);
}

void NarrativeScreenController::ChangeScreen(std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> nextScreen) {
    if (auto flow = Flow()) flow->SwitchToScreen(std::move(nextScreen));
}

void NarrativeScreenController::AfterNarrationOver(bool isSkipped) {
    // Repeated taps on Skip, or a skip that meets the end of the dialogs, may call this twice; the
    // second call must not report the end or switch screens again.
    if (_ifClickedToComplete) return;
    _ifClickedToComplete = true;
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    auto story = StoryModule::StoryManager::instance.TryGet();
    auto flow = Flow();
    if (!story || !flow) return;
    // A miscellaneous conversation returns to the world, the event or the stack screen and leaves
    // the story's progress and its progress bar alone.
    if (story->ifPlayingMiscConv) {
        if (story->ifMiscConvInWorld)
            ChangeScreen(flow->worldScreen);
        else if (EventManager::IsInsideEvent()) {
            // Once every level of the event is won there is no event screen to go back to.
            if (!EventManager::IsEventEnd()) ChangeScreen(flow->gameEventScreen);
        } else
            ChangeScreen(flow->stackScreen);
        // The conversation is ended only after the flags that choose the return screen have been
        // read.
        story->EndMiscConversation();
        return;
    }
    story->DialogEndEventForAnalytics(isSkipped);
    if (!isSkipped) story->EndMiscConversation();
    if (story->IfEpisodeComplete()) {
        // The reward or episode screen takes over here; the empty action below therefore only
        // moves the camera.
        TriggerNarrativeRewardScreen();
        DisplayStoryProgressionBar({});
        return;
    }
    story->SaveStoryProgress();
    // When a daily challenge has shown its screen, that screen is the next step and nothing
    // further may switch away from it.
    if (DailyChallengeSystem::DailyChallengeSystemManager::ShowScreenIfChallengeReady()) return;
    int level = DataProvider::instance ? DataProvider::instance->levelNumber() : 0;
    if (level != 0) {
        // Without a game link the tab is None and the player goes to the hub. For example, at
        // level 5 the Kitchen tab opens the upgrade screen, while None leads to `stackScreen`
        // after a skip and to `resturantScreen` after a full conversation.
        auto tab = GameLink::instance ? GameLink::instance->CanForceShowUpgradeScreen() : ScreenSkip::UpgradeTab::None;
        // The action runs when the bar finishes, by which time this screen may be gone; the handle
        // is tested before it is used.
        Ref<NarrativeScreenController> self(this);
        std::function<void()> action;
        if (tab == ScreenSkip::UpgradeTab::Kitchen || tab == ScreenSkip::UpgradeTab::Interior)
            action = [self, tab] {
                if (self) self->ScreenSwitchToUpgradeScreen(tab);
            };
        else
            action = [isSkipped] {
                if (auto flow = Flow()) flow->SwitchToScreen(isSkipped ? flow->stackScreen : flow->resturantScreen);
            };
        DisplayStoryProgressionBar(std::move(action));
        return;
    }
    // Before a new player's first level the story leads into the kitchen rather than to the hub: its pictures are
    // read now, while the story's progress shows.
    scene_pages::ReadKitchenAhead(false);
    if (auto link = GameLink::instance) link->SkipPowerupScreen();
    DisplayStoryProgressionBar({});
}

void NarrativeScreenController::TriggerNarrativeRewardScreen() {
    auto link = GameLink::instance;
    // An episode whose reward has been claimed goes straight to the episode screen, so that the
    // reward is not offered twice.
    if (link && link->IsEpisodeRewardClaimed(link->GetEpisodeNumber())) {
        NarrativeRewardScreenController::TriggerEpisodeScreen();
        return;
    }
    if (auto flow = Flow()) flow->SwitchToScreen(flow->narrativeRewardMainMenu);
}

void NarrativeScreenController::DisplayStoryProgressionBar(std::function<void()> pendingAction) {
    // An empty action means that nothing waits for the bar: no bar is spawned and only the camera
    // moves.
    if (!pendingAction) {
        CameraToRestaurant();
        return;
    }
    auto bar = com::tarvo::qel::ui::StoryProgressBarHandler::Spawn(storyProgressHandler, ObjectRef());
    if (!bar) {
        // If the bar cannot be spawned the action still has to run, or the player would be left on
        // the finished conversation.
        pendingAction();
        CameraToRestaurant();
        return;
    }
    bar->Initialize({}, narrativeScreenPannel, 0.2f, 1, true, [action = std::move(pendingAction)](Ref<Object> handler) {
        // The bar is destroyed before the action, so it does not remain over the screen that the
        // action opens.
        if (handler) Destroy(handler);
        action();
        CameraToRestaurant();
    });
}

void NarrativeScreenController::ScreenSwitchToUpgradeScreen(ScreenSkip::UpgradeTab upgradeTab) {
    // The tab is recorded and the trees are built before the upgrade screen opens.
    if (auto link = UILink::instance.TryGet()) link->forceUpgradeAppearTab = upgradeTab;
    CTA::CTAManager::Instance().CreateTrees();
    UI::ShowUpgradeScreen(upgradeTab, false);
}

} // namespace UI
