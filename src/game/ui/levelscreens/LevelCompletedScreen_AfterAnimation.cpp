/*
 * Runs what follows the entry animation of a won level: the streak panel, the challenge slots, the
 * milestones, and at last the Continue buttons. ActivateAfterAnimation starts the chain, and the
 * later steps are queued by method name through Invoke, so renaming one means changing its string
 * too. GenerateMiscProgItems sets counter and showMiscProgUI, which SpawnRoutine and
 * ClearMiscProgItems then rely on. The pose methods stand apart from this chain and only move and
 * animate the two skeletons.
 */
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/AvatarSkin.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/challenges/daily/DailyChallengeSystemManager.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"
#include "game/ui/tooltips/Tooltip.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <exception>

void LevelCompletedScreen::ActivateAfterAnimation() {
    LevelScreens::SetActive(fireWorksVfx, true);
    ShowEventAfterScreenAnimation();
}

void LevelCompletedScreen::ShowEventAfterScreenAnimation() {
    // With a counted streak the panel closes after 2 s and the slots come at 3 s, so the two do
    // not overlap. If there are challenge updates, the milestones then follow at 3 + 3 = 6 s. With
    // neither, every delay is 0.
    float delay = 0;
    auto streak = ChefStreakManager::_instance.TryGet();
    if (streak && streak->WinCounts()) {
        // The win is counted before the panel is shown, because the panel reads the streak count
        // from the saved data.
        ChefStreakcalculations();
        AnalyticsMediator::Fire_Streak_Event_Win();
        ShowStreakEventPanel();
        delay = 3;
    }
    if (!LevelScreens::InsideEvent()) Invoke("GenerateMiscProgItems", delay);
}

// Makes no check of its own: the caller has to ask WinCounts first.
void LevelCompletedScreen::ChefStreakcalculations() {
    if (auto streak = ChefStreakManager::_instance.TryGet()) streak->CountWin();
}

void LevelCompletedScreen::ShowStreakEventPanel() {
    // FillStreakBar starts from the bar's current value, so without this reset a second win would
    // fill from where the last one ended.
    if (streakEventbar) streakEventbar->SetValue(0);
    auto streak = ChefStreakManager::_instance.TryGet();
    auto remote = streak ? streak->GetRemoteVariables() : nullptr;
    // A non-null remote implies a non-null streak, so the later terms may use the pointer freely.
    const bool shown = remote && remote->isChefStreakActive && streak->IsEventUnlockedByAllConditions() &&
                       GameServices::Preferences().GetInt(ChefStreakManager::EventCompletionKey) == 0 &&
                       !LevelScreens::InsideEvent();
    if (!shown) {
        DisableStreakEventPanel();
        return;
    }
    // Stays 0 when the layer has no milestones or the lookup throws. The panel still opens then,
    // with "n/0" and an empty bar, and nothing is divided by zero.
    int last = 0;
    try {
        const auto& milestones = streak->CurrentLayerMilestones();
        if (!milestones.empty()) last = milestones.back().noOflevel;
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("LevelCompletedScreen.ShowStreakEventPanel Fails : {0}", e.what()));
    }
    auto provider = DataProvider::instance.TryGet();
    const std::string key = GameManager::PrefKey(GameManager::LevelPrefs::CHEFSTREAKCOUNT);
    const int n = provider && provider->KeyExists(key) ? provider->GetPlayer_PrefNew(key) : 0;
    LevelScreens::SetActive(streakEventPanel, true);
    if (streakEventMilestoneCount) streakEventMilestoneCount->SetText(Format("{0}/{1}", n, last));
    // The casts keep the fraction: 3 wins of 12 give 0.25, where an integer division would give 0.
    StartRoutine(FillStreakBar(last > 0 ? static_cast<float>(n) / static_cast<float>(last) : 0.f, 2.f));
    Invoke("DisableStreakEventPanel", 2.f);
}

// Moves the bar linearly on unscaled time, so it also fills while the game's time is slowed or
// stopped. From 0 to 0.25 over 2 s, it stands at 0.125 after 1 s.
Routine LevelCompletedScreen::FillStreakBar(float to, float seconds) {
    if (!streakEventbar) co_return;
    const float from = streakEventbar->value;
    for (float t = 0; t < seconds;) {
        co_await WaitFrame();
        t += Time::UnscaledDeltaTime();
        // The bar is tested again after each wait, as it can go away between frames. The min makes
        // the last step land exactly on the target even when a long frame overshoots the time.
        if (streakEventbar) streakEventbar->SetValue(from + (to - from) * std::min(1.f, t / seconds));
    }
}

void LevelCompletedScreen::DisableStreakEventPanel() {
    LevelScreens::SetActive(streakEventPanel, false);
}

void LevelCompletedScreen::GenerateMiscProgItems() {
    auto* challenges = DailyChallengeSystem::DailyChallengeSystemManager::instance.TryGet();
    counter = challenges ? challenges->dailyChallengeStatuses.Count() : 0;
    showMiscProgUI = counter > 0;
    LevelScreens::SetActive(miscProgParent, showMiscProgUI);
    // Queued in both cases, because MilestoneRewardRoutine is also what makes the Continue buttons
    // interactable. The 3 s give the slots time to appear.
    Invoke("MilestoneRewardRoutine", showMiscProgUI ? 3.f : 0.f);
    if (showMiscProgUI) StartRoutine(SpawnRoutine());
}

// Stops at the end of the slots or of the updates, whichever comes first. With 5 updates and 3
// slots, three are shown and counter ends at 2.
Routine LevelCompletedScreen::SpawnRoutine() {
    for (int i = 0; counter > 0 && i < itemsList.Count(); ++i) {
        auto* challenges = DailyChallengeSystem::DailyChallengeSystemManager::instance.TryGet();
        // Looked up anew on each pass: ClearMiscProgItems can empty the list during the wait
        // below, and the routine then ends here.
        if (!challenges || i >= challenges->dailyChallengeStatuses.Count()) co_return;
        auto update = challenges->dailyChallengeStatuses[i];
        const auto& slot = itemsList[i];
        if (slot) {
            slot->object().SetActive(true);
            if (slot->catImage)
                if (auto tip = slot->catImage->GetComponent<Tooltip>()) tip->localizationKey = update.identifier;
            int count = GetMiscProgression(update.identifier);
            slot->count = count;
            // The challenge screen replays this progress on the card of this challenge.
            challenges->UpdatedCurrentChallenge(challenges->SlotOf(update.identifier), count);
            if (slot->subCatImage)
                slot->subCatImage->SetSprite(GameLink::GetCommonSpriteDirectory().GetDailyQuestCatogaryIcon(
                    DailyChallengeSystem::ParseCategory(update.category)));
            // Started on the slot and not awaited, so the next slot appears 0.1 s later while this
            // one is still counting.
            slot->StartRoutine(slot->RunCounter());
        }
        --counter;
        co_await WaitRealSeconds(0.1f);
    }
}

// Returns the first entry with that identifier, so of two entries with counts 2 and 5 the result
// is 2. Without a manager or a match it is 0.
int LevelCompletedScreen::GetMiscProgression(const std::string& identifier) const {
    auto* challenges = DailyChallengeSystem::DailyChallengeSystemManager::instance.TryGet();
    if (!challenges) return 0;
    for (const auto& update : challenges->dailyChallengeStatuses)
        if (update.identifier == identifier) return update.count;
    return 0;
}

void LevelCompletedScreen::MilestoneRewardRoutine() {
    if (!LevelScreens::InsideEvent())
        Scripts::MilestoneSystem::GetMilestoneSystemInstance()->ShowMilestoneRewardRoutine();
    // Outside the condition, so the buttons are unlocked whether or not milestones are shown.
    SetContinueButtonsInteractable(true);
}

// Sets the buttons of both Continue variants, so it does not matter which one ContinueButtonSetUp
// has made visible.
void LevelCompletedScreen::SetContinueButtonsInteractable(bool interactable) {
    for (const auto& group : {continueButtonWithVfx, continueButtonWithoutVfx}) {
        if (!group) continue;
        for (const auto& button : group->GetComponentsInChildren<Button>(true))
            button->interactable = interactable;
    }
}

// Emptying the manager's list keeps these updates from showing again after the next win.
void LevelCompletedScreen::ClearMiscProgItems() {
    if (auto* challenges = DailyChallengeSystem::DailyChallengeSystemManager::instance.TryGet())
        challenges->dailyChallengeStatuses.clear();
    for (int i = itemsList.Count() - 1; i >= 0; --i) {
        const auto& slot = itemsList[i];
        if (!slot) continue;
        LevelScreens::SetText(slot->countText, "+0");
        slot->object().SetActive(false);
    }
    LevelScreens::SetActive(miscProgParent, showMiscProgUI);
}

void LevelCompletedScreen::PlaceCharacter(const Ref<SkeletonGraphic>& character, const Ref<Object>& anchor,
                                          bool isAvatar) {
    if (!character || !anchor) return;
    auto object = character->ObjectRef();
    // The object is attached without keeping its world placement, then scale and position are
    // reset, so it sits exactly on the anchor whatever its last parent was.
    object->SetParent(anchor, false);
    object->transform().localScale = Vec3::One();
    object->transform().localPosition = Vec3::Zero();
    // Only the player's character is switched on and coloured; the assistant keeps the active
    // state it had.
    if (!isAvatar) return;
    object->SetActive(true);
    if (auto avatar = object->GetComponent<Customization::AvatarSkin>()) avatar->SetColorsForAvatar(true, 0);
}

// The counterpart of SwitchCharactersToStanding. A missing skeleton or anchor leaves that
// character where it is.
void LevelCompletedScreen::SetPlayerAssitantToFistPosition() {
    PlaceCharacter(playerSkelRef, playerFistPoseParent, true);
    PlaceCharacter(assistantSkelRef, assistantFistPoseParent, false);
}

void LevelCompletedScreen::SwitchCharactersToStanding() {
    PlaceCharacter(assistantSkelRef, assistantStandingPosParent, false);
    PlaceCharacter(playerSkelRef, playerStandingPosParent, true);
    if (playerSkelRef) playerSkelRef->SetAnimation(0, playerIdleAnimation, true);
    // The assistant is drawn only once it works in the kitchen; before that its skeleton has not loaded.
    if (assistantSkelRef && assistantSkelRef->Valid()) assistantSkelRef->SetAnimation(0, assistantIdleAnimation, true);
}

// Both clips play once with no idle queued behind them; SwitchCharactersToStanding brings the
// looping idle back.
void LevelCompletedScreen::PlayCharactersAnimation() {
    if (assistantSkelRef) {
        assistantSkelRef->Initialize(true);
        assistantSkelRef->SetAnimation(0, fistBumpAnimation, false);
    }
    if (playerSkelRef) playerSkelRef->SetAnimation(0, fistBumpAnimation, false);
}

void LevelCompletedScreen::PlayPlayerjumpAnimation() {
    if (!playerSkelRef) return;
    playerSkelRef->SetAnimation(0, succeedAnimation, false);
    // Queued on the same track, so the idle begins when the jump has ended. SetAnimation here
    // would replace the jump at once.
    playerSkelRef->AddAnimation(0, playerIdleAnimation, true, 0);
}

void LevelCompletedScreen::ForceFullyEnableEventSystem() {
    for (const auto& events : FindObjectsOfType<EventSystem>(true))
        events->SetEnabled(true);
}
