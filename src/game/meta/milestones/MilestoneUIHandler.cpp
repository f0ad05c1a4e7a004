/*
 * Draws the milestone meter of the current cuisine, its reward bubble and its tooltips, and offers
 * travel to another cuisine. SetMilestoneMeter is the entry point: it has the shared handler pick
 * the milestone, fills in the labels and images, then either sets the meter at once or, in
 * post-level mode, starts CountUp. CountUp ends post-level mode and starts the chest flight when a
 * MilestoneRewardHandler sits on the same object. Level counts are cached by Refresh, and the
 * tooltip choice depends on the state SetMilestoneProgressionUI left behind.
 */
#include "game/meta/milestones/MilestoneUIHandler.h"

#include "base/Angles.h"
#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/events/EventManager.h"
#include "game/meta/milestones/MilestoneRewardHandler.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/store/common/PlayerReach.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/loading/TransitionHandler.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/TooltipManager.h"

REGISTER(Scripts::MilestoneSystem::MilestoneUIHandler)

namespace Scripts::MilestoneSystem {

namespace {

std::string Text(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

void Show(const Ref<Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

// The separate check of currentScreen keeps two null screens from counting as a match.
bool OnRestaurant() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    return flow && flow->currentScreen() && flow->currentScreen() == flow->resturantScreen;
}

} // namespace

// A parameter of -1 means not given. "{0}/{1}" with 12 and 40 gives "12/40"; a text whose {1} has
// no value comes back unformatted, placeholders included.
std::string MilestoneUIHandler::GetTranslation(const std::string& key, int param1, int param2) {
    auto text = Text(key);
    if ((text.find("{1}") != std::string::npos) && param2 != -1) return Format(text, param1, param2);
    if (!(text.find("{1}") != std::string::npos) && (text.find("{0}") != std::string::npos) && param1 != -1)
        return Format(text, param1);
    return text;
}

void MilestoneUIHandler::OnEnable() {
    Refresh();
    // totalLevels > 0 keeps a cuisine without known levels, 0 of 0, from counting as completed.
    if (IsTooltipsEnabled && totalLevels > 0 && currentLevel >= totalLevels) StartRoutine(CompletedCuisineTooltip());
}

// countingUp is set only on the meter that runs the count, so hiding another meter does not end
// post-level mode for the shared handler.
void MilestoneUIHandler::OnDisable() {
    // A popup closed before its meter reached the milestone ends the count with it: the hub's meter, shown next,
    // shows the milestone reached and does not count again.
    if (!countingUp) return;
    countingUp = false;
    GetMilestoneSystemInstance()->IsPostLevel = false;
}

// Lets the tour, the open popups and the screen switch finish in turn, then waits for the
// restaurant screen. A missing popup or screen flow counts as nothing to wait for in the middle
// loops, but the last loop goes on until the flow exists and shows the restaurant.
Routine MilestoneUIHandler::CompletedCuisineTooltip() {
    while (UITutorialManager::TourActive())
        co_await WaitFrame();
    while (true) {
        auto popups = Kelvane::Popup::VxPopupFlow::Instance();
        if (!popups || popups->currentActivePopupCount() == 0) break;
        co_await WaitFrame();
    }
    while (true) {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        if (!flow || !flow->isSwitchAnimPending) break;
        co_await WaitFrame();
    }
    while (!OnRestaurant())
        co_await WaitFrame();
    co_await WaitSeconds(3);
    ForceCuisineTooltip();
}

void MilestoneUIHandler::SetTrigger(bool on) {
    if (TooltipTrigger) {
        TooltipTrigger->raycastTarget = on;
        TooltipTrigger->ObjectRef()->SetActive(on);
    }
}

// True when the player stands before the latest cuisine, comparing world first and cuisine second.
// With the latest at world 1, cuisine 2, both (0, 3) and (1, 1) give true and (1, 2) gives false.
// It also refreshes the cached level counts.
bool MilestoneUIHandler::GetGoButtonState() {
    Refresh();
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return false;
    int world = 0, cuisine = 0;
    provider->GetLatestCuisineID(world, cuisine);
    int here = provider->worldNumber();
    return here < world || (here == world && provider->cuisineNumber() < cuisine);
}

void MilestoneUIHandler::ShowMilestoneTooltip(bool icon) {
    if (!IsTooltipsEnabled) return;
    // The old tooltip is hidden before the field is pointed at the next one; afterwards this
    // reference to it is gone.
    if (MilestoneCuisineTooltip && MilestoneCuisineTooltip->ActiveSelf()) MilestoneCuisineTooltip->SetActive(false);
    MilestoneCuisineTooltip =
        tooltipState == MilestoneTooltip::Completed ? MilestoneInteractiveDialogueTooltip : MilestoneProgressTooltip;
    if (CompletionGoButton) CompletionGoButton->ObjectRef()->SetActive(GetGoButtonState());
    if (OnRestaurant() && DialogueBoxImage) {
        const auto& sprite = icon ? MainDialogueSprite : AltDialogueSprite;
        if (!sprite.empty()) DialogueBoxImage->SetSprite(sprite);
    }
    SetMilestoneCuisineTooltipBox(MilestoneCuisineTooltipText, currentLevel, totalLevels);
    EnableTooltip(MilestoneCuisineTooltip);
}

// Here next is the cuisine's total number of levels, not the next milestone. The endless text is
// fetched without numbers.
void MilestoneUIHandler::SetMilestoneCuisineTooltipBox(const Ref<Label>& text, int curr, int next) {
    if (!text) return;
    auto provider = DataProvider::instance.TryGet();
    if (provider && provider->IsEndlessLevel())
        text->SetText(GetTranslation("PowerupSelectScreen_CuisineMeterDialogueBoxEndlessText_qel"));
    else
        text->SetText(GetTranslation("PowerupSelectScreen_CuisineMeterDialogueBoxText", curr, next));
}

// The destination is the latest cuisine reported by the data provider, which can differ from the
// one the player is in.
void MilestoneUIHandler::GoToCurrentCuisine() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    Refresh();
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    int world = 0, cuisine = 0;
    provider->GetLatestCuisineID(world, cuisine);
    TravelTo(world, cuisine);
}

void MilestoneUIHandler::OpenDefaultCuisine() {
    TravelTo(0, 0);
}

// The next scene, the current cuisine and the switching flag are all set before the loader screen
// is requested, so the loader starts with the new destination in place.
void MilestoneUIHandler::TravelTo(int world, int cuisine) {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    DisableTooltip();
    if (provider->transitionHandler) provider->transitionHandler->SetNextScene(SCENETYPE::GAME, world, cuisine);
    provider->ChangeCurrentCuisine(world, cuisine);
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) flow->SwitchToScreen(flow->assetLoaderScreen);
}

// Parts that are zero are left out and seconds are dropped: 93780 gives 1 day, 2 hours and 3
// minutes, "1d 2h 3m".
std::string MilestoneUIHandler::LifeTimeText(int seconds) {
    int days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60;
    std::string text;
    if (days > 0) text += ToText(days) + "d ";
    if (hours > 0) text += ToText(hours) + "h ";
    if (minutes > 0) text += ToText(minutes) + "m";
    return text;
}

void MilestoneUIHandler::Refresh() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    currentLevel = provider->GetCompletedLevelsCount(provider->cuisineNumber());
    totalLevels = provider->GetMaxLevelsCount(provider->cuisineNumber());
}

// Picks the milestone again on each call, so IsPostLevel must already have its final value. Each
// early return leaves the meter either hidden or in the hands of CountUp.
void MilestoneUIHandler::SetMilestoneMeter() {
    if (IsTooltipsEnabled) SetTrigger(false);
    auto handler = GetMilestoneSystemInstance();
    auto provider = DataProvider::instance.TryGet();
    handler->SetCurrentMilestone();
    // A cuisine without milestones shows no meter, as inside a live event or before the feature opens.
    if (!provider || !handler->IsOnAndUnlocked() || EventManager::IsInsideEvent() || !handler->HasMilestones()) {
        Show(MilestoneProgressionUI, false);
        return;
    }
    Show(MilestoneProgressionUI, true);
    Show(MilestonesTick, false);
    // The name and image lists are flat, with four cuisines to a world: world 1, cuisine 2 is
    // entry 6. An index past either list leaves that label or image as it was.
    int k = provider->worldNumber() * 4 + provider->cuisineNumber();
    if (CuisineNameText && k >= 0 && k < static_cast<int>(CuisineKeys.size()))
        CuisineNameText->SetText(Text(CuisineKeys[k]));
    Refresh();
    const auto& list = handler->CurrentCuisineMilestoneData.Milestones;
    int i = handler->currentMilestoneIndex;
    int value = handler->CurrentMilestoneData.MilestoneValue;
    if (CuisineImage && k >= 0 && k < static_cast<int>(CuisineImages.size())) CuisineImage->SetSprite(CuisineImages[k]);
    SetRewardSprites();
    int count = static_cast<int>(list.size());
    if (MilestoneStagesProgressText)
        MilestoneStagesProgressText->SetText(Format("{0} {1}/{2}", Text("QEL_Stage_Text"), i + 1, count));
    if (IsTooltipsEnabled) SetMilestoneRewardDialogueBox();
    int previous = i > 0 ? list[i - 1].MilestoneValue : 0;
    // The bar covers only the stretch since the previous milestone: from 5 to 10 with 7 levels
    // completed it is 2 / 5 = 0.4. A stretch of zero or less shows as full, which also avoids the
    // division by zero.
    float span = static_cast<float>(value - previous);
    float fill = span > 0 ? static_cast<float>(currentLevel - previous) / span : 1.0f;
    // Only a meter on screen counts up; one that is hidden shows where the player stands.
    if (handler->IsPostLevel && IsActiveAndEnabled()) {
        countingUp = true;
        // The count starts one past the previous milestone, so after 5 the way to 10 begins at 6;
        // the first milestone counts from 0.
        StartRoutine(CountUp(i == 0 ? 0 : previous + 1, value, i, count));
        return;
    }
    SetMilestoneProgressionUI(value, fill);
}

// A completed cuisine overrides the milestone values: full bar, tick, and no chest or stage text.
// The tooltipState set here decides which tooltip ShowMilestoneTooltip opens.
void MilestoneUIHandler::SetMilestoneProgressionUI(int mVal, float offset) {
    if (CompletionGoButton) CompletionGoButton->ObjectRef()->SetActive(GetGoButtonState());
    if (currentLevel >= totalLevels && totalLevels > 0) {
        tooltipState = MilestoneTooltip::Completed;
        if (MilestoneProgressionFill) {
            MilestoneProgressionFill->fillAmount = 1;
            if (!AltProgressFillSprite.empty()) MilestoneProgressionFill->SetSprite(AltProgressFillSprite);
        }
        if (MilestoneLevelProgressText) MilestoneLevelProgressText->SetText(Text("CuisineCanvas_Completed"));
        Show(MilestonesTick, true);
        if (MilestoneRewardImage) MilestoneRewardImage->ObjectRef()->SetActive(false);
        if (MilestoneStagesProgressText) MilestoneStagesProgressText->ObjectRef()->SetActive(false);
        return;
    }
    tooltipState = MilestoneTooltip::InProgress;
    if (MilestoneLevelProgressText) MilestoneLevelProgressText->SetText(ToText(currentLevel) + "/" + ToText(mVal));
    // The clamp matters once the last milestone is passed: with milestones 10 and 15 and 17 levels
    // completed the offset is 7 / 5 = 1.4.
    if (MilestoneProgressionFill) MilestoneProgressionFill->fillAmount = Clamp01(offset);
}

// A variant outside the sprite list leaves the current chest image in place.
void MilestoneUIHandler::SetRewardSprites() {
    int variant = GetMilestoneSystemInstance()->GetRewardIndex();
    if (MilestoneRewardImage && variant >= 0 && variant < static_cast<int>(MilestoneRewardChestSprites.size()))
        MilestoneRewardImage->SetSprite(MilestoneRewardChestSprites[variant]);
}

void MilestoneUIHandler::SetMilestoneRewardDialogueBox() {
    const auto& rewards = GetMilestoneSystemInstance()->CurrentMilestoneData.Reward;
    int n = static_cast<int>(rewards.size());
    if (MilestoneRewardUIPanel) {
        // Fewer items stand further in, so the row stays centred in its bubble.
        bool hub = OnRestaurant();
        auto& padding = MilestoneRewardUIPanel->padding;
        // Reset first, because the panel is reused and would keep the inset of an earlier
        // milestone with fewer items.
        padding.left = padding.right = 0;
        auto amount = [this](int j) {
            // An item slot that does not exist yields a null label, which the callers test for, so
            // short lists need no other check.
            return j < static_cast<int>(RewardUiItems.size()) ? RewardUiItems[j].RewardAmountText : Ref<Label>();
        };
        if (n == 3 && !hub)
            if (auto label = amount(0)) label->fontSizeMax = 30;
        if (n == 2) {
            padding.left = padding.right = 50;
            for (int j = 0; j < 2; ++j)
                if (auto label = amount(j)) {
                    label->autoSize = hub;
                    if (!hub) label->fontSize = 40;
                }
        }
        if (n == 1) padding.left = padding.right = hub ? 200 : 150;
        if (n <= 2)
            for (int j = 0; j < n; ++j)
                if (auto label = amount(j)) label->alignment = Alignment::MiddleCenter;
    }
    // All slots are hidden before the used ones are shown, so none is left over from a longer
    // reward list. Rewards beyond the number of slots are not drawn.
    for (const auto& item : RewardUiItems)
        Show(item.RewardObject, false);
    for (std::size_t j = 0; j < rewards.size() && j < RewardUiItems.size(); ++j) {
        const auto& reward = rewards[j];
        const auto& view = RewardUiItems[j];
        Show(view.RewardObject, true);
        if (view.RewardImage)
            view.RewardImage->SetSprite(StoreReach::RewardSprite(static_cast<int>(reward.type), reward.val2));
        // For Infinite_Life val1 is a duration in seconds, so it is written as time; for other
        // types it is a plain amount.
        if (view.RewardAmountText)
            view.RewardAmountText->SetText(reward.type == RewardFramework::RewardType::Infinite_Life
                                               ? LifeTimeText(reward.val1)
                                               : ToText(reward.val1));
    }
}

void MilestoneUIHandler::ShowMilestoneRewardTooltip() {
    EnableTooltip(MilestoneRewardTooltip);
}

// Shows one tooltip at a time: the previous one is hidden even when go is null or tooltips are
// disabled, and in those cases nothing replaces it.
void MilestoneUIHandler::EnableTooltip(const Ref<Object>& go) {
    if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
    if (IsTooltipsEnabled) SetTrigger(true);
    if (persistentTooltip) persistentTooltip->SetActive(false);
    persistentTooltip = go;
    if (!IsTooltipsEnabled || !go) return;
    go->SetActive(true);
    Invoke("DisableTooltip", 4);
}

void MilestoneUIHandler::DisableTooltip() {
    if (IsTooltipsEnabled) SetTrigger(false);
    // Drops the four-second timer started by EnableTooltip, so that a tooltip closed early does
    // not leave a call behind that closes the next one. The name must match the one given to
    // Invoke.
    CancelInvoke("DisableTooltip");
    if (persistentTooltip) persistentTooltip->SetActive(false);
    persistentTooltip = nullptr;
    Show(MilestoneCuisineTooltip, false);
}

// Opens the status popup through the handler, unlike the RewardSequence of MilestoneRewardHandler,
// which starts the chest flight.
void MilestoneUIHandler::RewardSequence() {
    GetMilestoneSystemInstance()->ShowMilestoneRewardRoutine();
}

Routine MilestoneUIHandler::CountUp(int start, int target, int index, int count) {
    if (MilestoneLevelProgressText) MilestoneLevelProgressText->SetText(ToText(start) + "/" + ToText(target));
    if (MilestoneProgressionFill) MilestoneProgressionFill->fillAmount = 0;
    co_await WaitRealSeconds(1);
    float elapsed = 0, shown = static_cast<float>(start);
    while (shown < static_cast<float>(target)) {
        // Takes two seconds of frame time: from 6 to 10 it shows 8 after one second. The label
        // cuts off the fraction, so the target number appears only when it is really reached,
        // which is also what ends the loop.
        shown = Lerp(static_cast<float>(start), static_cast<float>(target), elapsed / 2);
        if (MilestoneLevelProgressText)
            MilestoneLevelProgressText->SetText(ToText(static_cast<int>(shown)) + "/" + ToText(target));
        if (MilestoneProgressionFill) MilestoneProgressionFill->fillAmount = SmoothStep(0, 1, elapsed / 2);
        elapsed += Time::DeltaTime();
        co_await WaitFrame();
    }
    // Both flags are cleared before the last wait, so a popup closed during that second has
    // nothing left for OnDisable to end. From here on a new pick moves to the next milestone.
    countingUp = false;
    GetMilestoneSystemInstance()->IsPostLevel = false;
    co_await WaitRealSeconds(1);
    // A meter without a chest handler on its object ends here.
    if (auto chest = GetComponent<MilestoneRewardHandler>()) {
        // Same formula as GetRewardIndex, but with the index and count passed in when the count
        // began, since the shared handler may have moved on by now.
        chest->rewardIndex = index - count + 5;
        chest->RewardSequence();
    }
}

} // namespace Scripts::MilestoneSystem
