/*
 * Fills one achievement card from two sources, the manager's list entry and its saved progress
 * variable, and carries out the claim of a reward. Init stores the indices first, since every
 * later lookup goes through them, then sets the texts, the bar and finally the buttons that fit
 * the status. A click ends in ButtonClicked, which either starts the achievement's own action or
 * pays the gems, advances the tier, saves and slides the card away. When the slide ends,
 * AfterCollect restores the card's look and has the screen refresh its list. The card writes
 * target, count, status and tier straight into the saved variable, so redrawing it can change
 * progress data.
 */
#include "game/meta/achievements/AchievementCard.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/animation/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/achievements/AchievementScreenController.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <limits>
#include <optional>

REGISTER(AchievementSystem::AchievementCard)

namespace AchievementSystem {

namespace {

// Looked up anew on each use, and null while no manager exists, so callers test the result.
AchievementSystemManager* Manager() {
    return AchievementSystemManager::instance.TryGet();
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

template <class C>
void Show(const Ref<C>& component, bool on) {
    if (component) component->object().SetActive(on);
}

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

} // namespace

// List entries are found by Index, while the saved variable is found by RawDataIndex; the two must
// not be swapped. Null without a manager.
const AchievementDataRaw* AchievementCard::Entry() const {
    auto manager = Manager();
    return manager ? manager->Entry(Index) : nullptr;
}

// Writes through this pointer change the manager's variable itself, not a copy held by the card.
ACVar* AchievementCard::Var() const {
    auto manager = Manager();
    return manager ? manager->Var(RawDataIndex) : nullptr;
}

bool AchievementCard::Tiered() const {
    const auto* entry = Entry();
    return entry && entry->IsTiered();
}

// Without a manager the achievement counts as locked.
bool AchievementCard::Unlocked() const {
    auto manager = Manager();
    return manager && manager->filterAchievement(Index);
}

void AchievementCard::ShowCheats() {
    bool on = AchievementScreenController::CheatsOn();
    for (auto& button : cheatButtons)
        Show(button, on);
}

// Also serves to redraw a card that is already in use, so it first puts back whatever an earlier
// achievement may have left: stars, alpha, scale and the parsed tier lists. If the entry or the
// variable can't be found, it stops after the stars and the alpha, and the texts and buttons stay
// as they were.
void AchievementCard::Init(int index, int rawIndex, AchievementStatus status,
                           const Ref<AchievementScreenController>& screen, int displayIndex, bool showAtOnceNow) {
    Index = index;
    RawDataIndex = rawIndex;
    // Holds only until FillTheBar, which replaces it with the status of the saved variable.
    AchStatus = status;
    _screenController = screen;
    achievementDataSlotIndex = displayIndex;
    showAtOnce = showAtOnceNow;
    SetStarsToDefault();
    // A card that is not shown at once starts fully transparent and stays so until
    // PerformAchievementCardEnableAnimation fades it in.
    SetDefaultAnimation(showAtOnce ? 1.f : 0.f);
    const auto* entry = Entry();
    auto* var = Var();
    if (!entry || !var) return;
    // Cleared even for an untiered entry, so that no targets or rewards of the previous
    // achievement remain.
    tierTarget.clear();
    tierRewards.clear();
    if (entry->IsTiered()) {
        TryParseIntList(entry->tierTarget, tierTarget);
        TryParseIntList(entry->tierReward, tierRewards);
    }
    ShowCheats();
    // An untiered achievement shows no tier stars at all.
    for (auto& star : stars)
        if (star && star->Parent()) star->Parent()->SetActive(entry->IsTiered());
    if (Name) Name->SetText(LocalizationManager::GetTranslation(entry->localizationKey, "Common_UI"));
    // Must come before GetTranslation, which picks the target for the description by this value.
    currentTierValue = var->currentTierVal;
    if (Description) Description->SetText(GetTranslation());
    if (entry->IsTiered()) ActivateTheStars();
    // This order matters: FillTheBar shows the gem reward and the go button and hides the lock,
    // whatever the status, and CheckTheStatus then hides what the status doesn't allow.
    FillTheBar();
    CheckTheStatus();
}

// Puts the current tier's target in place of {0}: with targets 5, 10, 20 and tier value 1 the text
// says 10. Tier values count from 0. A tier outside the parsed list leaves the placeholder in the
// text.
std::string AchievementCard::GetTranslation() const {
    const auto* entry = Entry();
    if (!entry) return "";
    std::string text = LocalizationManager::GetTranslation(entry->description, "Common_UI");
    if (entry->IsTiered() && text.find("{0}") != std::string::npos && currentTierValue >= 0 &&
        currentTierValue < tierTarget.Count())
        text = Format(text, tierTarget[currentTierValue]);
    return text;
}

// Brings reward, target and status in line with the current tier, then draws them. It is more than
// a redraw: it may store a new target, trim the count and make the variable ready to claim.
void AchievementCard::FillTheBar() {
    const auto* entry = Entry();
    auto* var = Var();
    if (!entry || !var) return;
    if (!entry->IsTiered()) {
        rewardedGems = 0;
        TryParseInt(entry->RewardGems, rewardedGems);
    } else {
        // A tier without its reward or target in the list pays nothing and keeps the saved target.
        rewardedGems =
            currentTierValue >= 0 && currentTierValue < tierRewards.Count() ? tierRewards[currentTierValue] : 0;
        if (currentTierValue >= 0 && currentTierValue < tierTarget.Count()) var->target = tierTarget[currentTierValue];
    }
    if (GemCounterText) GemCounterText->SetText(ToText(rewardedGems));
    exceededVal = 0;
    // Progress beyond the target is set aside for the next tier. With a target of 10 and a count
    // of 13, the count becomes 10 and exceededVal 3, which MoveToNextTier uses as the new starting
    // count. The last tier has no successor, so its count is not trimmed here.
    if (entry->IsTiered() && var->currentTierVal < maxTiers - 1 && var->count >= var->target) {
        exceededVal = var->count - var->target;
        var->count = var->target;
        var->status = AchievementStatus::ReadyToClaim;
    }
    FillTheBar(var->count);
    if (Collect) Collect->SetInteractable(true);
    AchStatus = var->status;
    if (CompleteBtn) {
        // This method runs many times on the same card; without the removal one click would call
        // ButtonClicked once for each earlier run.
        CompleteBtn->onClick.RemoveAllListeners();
        // The handler captures the card and not the status, so a click acts on the value AchStatus
        // has at that moment.
        CompleteBtn->onClick.Add(this, [this] { ButtonClicked(AchStatus); });
    }
    _collectButtonPressed = [this] { ButtonClicked(AchStatus); };
    Show(GemCounterText, true);
    Show(GemImageIcon, true);
    Show(CompleteBtn, true);
    Show(lockedButton, false);
}

// Draws the given count and leaves the saved one alone, which lets CheckTheStatus show 0 for a
// locked achievement. A target of 0 gives an empty bar instead of a division by zero.
void AchievementCard::FillTheBar(int count) {
    auto* var = Var();
    int target = var ? var->target : 0;
    if (AchievementProgressText) AchievementProgressText->SetText(ToText(count) + "/" + ToText(target));
    fillValue = target != 0 ? static_cast<float>(count) / static_cast<float>(target) : 0.f;
    SetIcon();
    if (!fillRectTrans) return;
    // An empty bar is hidden, because even at fill 0 its width would still be fillMin.
    if (fillValue < std::numeric_limits<float>::epsilon()) {
        fillRectTrans->object().SetActive(false);
        return;
    }
    fillRectTrans->object().SetActive(true);
    // The width runs from 44 to 790: a count of 5 out of 10 gives 44 + 746 * 0.5 = 417. The clamp
    // keeps a count above the target from stretching the bar past its frame.
    fillRectTrans->SetSizeDelta({fillMin + (fillMax - fillMin) * std::min(fillValue, 1.f), fillHeight});
}

void AchievementCard::SetIcon() {
    const auto* entry = Entry();
    if (!entry || !achievementIcon || !_screenController) return;
    const auto& icons = _screenController->achIconData;
    if (!icons) return;
    auto sprite = icons->Find(entry->icon);
    // An icon that isn't found leaves the present sprite in place.
    if (!sprite.empty()) achievementIcon->SetSprite(sprite);
}

std::string AchievementCard::GetIconName(const std::string& spriteName) {
    return AchievementIconData::GetIconName(spriteName);
}

// Only switches parts on or off for the three statuses below; with any other, the card stays as
// FillTheBar left it.
void AchievementCard::CheckTheStatus() {
    switch (AchStatus) {
    case AchievementStatus::ReadyToClaim:
        Show(Tick, false);
        Show(Collect, true);
        if (Collect)
            if (auto label = Collect->object().GetComponentInChildren<Label>())
                label->SetText(LocalizationManager::GetTranslation("AchievementScreen_Collect", "Common_UI"));
        Show(CompleteBtn, false);
        break;
    case AchievementStatus::Active:
        if (Unlocked()) {
            Show(Tick, false);
            Show(Collect, false);
            Show(CompleteBtn, true);
        } else {
            // A locked achievement keeps counting, and shows nothing of it.
            FillTheBar(0);
            Show(Tick, false);
            Show(Collect, false);
            Show(CompleteBtn, false);
            Show(lockedButton, true);
        }
        break;
    case AchievementStatus::Claimed:
        Show(Collect, false);
        Show(Tick, true);
        Show(GemCounterText, false);
        Show(GemImageIcon, false);
        Show(CompleteBtn, false);
        break;
    default: break;
    }
}

// Both buttons end here. Active leads to the achievement's own action, ReadyToClaim to the claim,
// and every other status is ignored, so a click on a claimed card pays nothing.
void AchievementCard::ButtonClicked(AchievementStatus status) {
    if (status == AchievementStatus::Active) {
        Complete();
        return;
    }
    if (status != AchievementStatus::ReadyToClaim) return;
    auto manager = Manager();
    auto* var = Var();
    const auto* entry = Entry();
    if (!manager || !var || !entry) return;
    Show(Collect, true);
    ClickSound();
    Vec3 from = GemCounterText ? GemCounterText->transform().Position() : transform().Position();
    {
        // The gems and the achievement's next tier or claimed status reach the disk as one save: a kill between
        // them would leave the gems paid and the reward still to claim.
        auto provider = DataProvider::instance.TryGet();
        // Stays empty when there is no provider; otherwise the hold lasts to the end of this
        // block, past the manager's save.
        std::optional<DataProvider::HeldSaves> held;
        if (provider) held.emplace(*provider);
        // Reported just before the grant, so that its balances are the ones around it.
        if (rewardedGems > 0)
            AnalyticsMediator::Fire_Gem_Sourced(rewardedGems, "achievementScreen", "type_reward",
                                                "achievement_rewards");
        // Has to come before MoveToNextTier, which refills the card and replaces rewardedGems with
        // the reward of the next tier.
        if (auto link = GameLink::instance.TryGet()) link->AddGem(rewardedGems);
        if (provider) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
        Show(Collect, false);
        Show(GemCounterText, false);
        Show(GemImageIcon, false);
        Show(lockedButton, false);
        MoveToNextTier();
        // Counts the claimed tiers, capped at maxTiers, and comes before ActivateTheStars so that
        // the star just earned lights up too.
        if (var->numberOfStartsActivated < maxTiers) var->numberOfStartsActivated += 1;
        if (entry->IsTiered()) ActivateTheStars();
        if (_screenController) _screenController->PlayFlyVFX(from);
        manager->AnalyticsRewardCountIndividual = rewardedGems;
        AnalyticsMediator::Fire_Achievement_Reward_Collected(
            manager->GetName(RawDataIndex), var->numberOfStartsActivated, rewardedGems, manager->AnalyticsCoinsInhand,
            manager->AnalyticsCoinsBalance);
        manager->Save();
    }
    if (!_screenController) return;
    // Judged after the tier and the star count have moved on. With three tiers, the first claim
    // leaves 1 star and the card goes to the lock slot index; the third leaves 3 stars and it goes
    // to the last index.
    int to = CheckForTier() ? _screenController->GetLockSlotIndex() : _screenController->GetAchvLastIndex();
    _screenController->SwapTheDataSlots(achievementDataSlotIndex, to);
    // Set for the length of the slide; AfterCollect switches it off again, so the completion has
    // to run on every path through PerformSlideAnimation.
    _screenController->AchievementCardTweenStatus(true);
    PerformSlideAnimation(slotSwipeTime, [this] { AfterCollect(); });
}

void AchievementCard::CollectBUttonClicked() {
    if (_collectButtonPressed) _collectButtonPressed();
}

void AchievementCard::Complete() {
    auto manager = Manager();
    const auto* entry = Entry();
    if (manager && entry) manager->CompleteAchievement(Index, entry->completeIn);
}

// Advances only while a further tier exists: with maxTiers 3, tier values 0 and 1 move on and 2 is
// claimed for good. Untiered entries and those whose tierValue is "1" finish at the first claim.
void AchievementCard::MoveToNextTier() {
    const auto* entry = Entry();
    auto* var = Var();
    if (!entry || !var) return;
    if (entry->IsTiered() && var->currentTierVal < maxTiers - 1 && entry->tierValue != "1") {
        var->status = AchievementStatus::Active;
        AchStatus = AchievementStatus::Active;
        Show(CompleteBtn, true);
        Show(lockedButton, false);
        ClickSound();
        // Read before the FillTheBar call below, which sets exceededVal back to 0. If the carried
        // count already reaches the new target, that call makes the variable ready to claim again.
        var->count = exceededVal != 0 ? exceededVal : 0;
        var->currentTierVal += 1;
        currentTierValue = var->currentTierVal;
        if (Description) Description->SetText(GetTranslation());
        FillTheBar();
        Show(CompleteBtn, true);
        Show(lockedButton, false);
    } else {
        SaveStatus();
        AchStatus = AchievementStatus::Claimed;
        Show(Collect, false);
        Show(Tick, true);
        Show(CompleteBtn, false);
        Show(lockedButton, false);
    }
}

// Whether the card still has a tier to play for, which decides where it goes in the list after a
// claim.
bool AchievementCard::CheckForTier() const {
    const auto* entry = Entry();
    auto* var = Var();
    return entry && var && entry->IsTiered() && var->numberOfStartsActivated <= 2 && var->currentTierVal < maxTiers &&
           entry->tierValue != "1";
}

// The status is written first so that the save contains it.
void AchievementCard::SaveStatus() {
    if (auto* var = Var()) var->status = AchievementStatus::Claimed;
    if (auto manager = Manager()) manager->Save();
}

// Lights the first stars, one for each claimed tier, and turns the rest off.
void AchievementCard::ActivateTheStars() {
    auto* var = Var();
    int on = var ? var->numberOfStartsActivated : 0;
    for (int i = 0; i < stars.Count(); ++i)
        Show(stars[i], i < on);
}

void AchievementCard::SetStarsToDefault() {
    for (auto& star : stars)
        Show(star, false);
}

void AchievementCard::SetDefaultAnimation(float alpha) {
    if (canvasGroupComp) canvasGroupComp->alpha = alpha;
    transform().localScale = Vec3::One();
}

// Fades the card in while widening it from 95 percent. Both starting values are set at once, so
// the card is already hidden during the delay.
void AchievementCard::PerformAchievementCardEnableAnimation(float delay) {
    if (canvasGroupComp) {
        canvasGroupComp->alpha = 0;
        Tween::Float(0, 1, 0.25f,
                     [group = canvasGroupComp](float a) {
                         if (group) group->alpha = a;
                     })
            .SetDelay(delay)
            .SetUnscaled();
    }
    auto self = ObjectRef();
    transform().localScale = Vec3{0.95f, 1, 1};
    Tween::Float(0.95f, 1, 0.25f,
                 [self](float x) {
                     if (self) self->transform().localScale.x = x;
                 })
        .SetDelay(delay)
        .SetUnscaled();
}

// Moves the card a little to the left while it narrows, then far out to the right while it regains
// its width: two steps of 0.3 seconds after the delay. The height stays as it was. With nothing to
// move, the completion runs immediately.
void AchievementCard::PerformSlideAnimation(float delay, std::function<void()> completion) {
    if (canvasGroupComp) canvasGroupComp->alpha = 1;
    transform().localScale = Vec3::One();
    auto rect = rectComponent ? rectComponent : containerImage;
    if (!rect) {
        if (completion) completion();
        return;
    }
    auto self = ObjectRef();
    auto scaleTo = [self](float x) {
        if (self) self->transform().localScale.x = x;
    };
    float y = rect->anchoredPosition.y;
    auto seq = TweenSequence::Create(*this);
    seq.AppendInterval(delay)
        .Append(Tween::AnchorPos(rect, {-60, y}, 0.3f).SetEase(Ease::Linear))
        .Join(Tween::Float(1, 0.9f, 0.3f, scaleTo).SetEase(Ease::Linear))
        .Append(Tween::AnchorPos(rect, {1670, y}, 0.3f).SetEase(Ease::OutSine))
        .Join(Tween::Float(0.9f, 1, 0.3f, scaleTo).SetEase(Ease::OutSine))
        .AppendCallback(std::move(completion));
}

// The look is restored before the refresh, so the list is rebuilt with cards at full alpha and
// scale.
void AchievementCard::AfterCollect() {
    SetDefaultAnimation(1);
    ResetScale();
    if (_screenController) {
        _screenController->RefreshAchievementUIList(achievementDataSlotIndex);
        _screenController->AchievementCardTweenStatus(false);
    }
}

void AchievementCard::ResetScale() {
    if (containerImage) {
        containerImage->transform().localScale = Vec3::One();
        // The container's resting place, to which it returns after a slide that moved it.
        containerImage->SetAnchoredPosition({-21.6f, 0});
    }
}

// ---- Developer buttons ----

void AchievementCard::Reinit() {
    Init(Index, RawDataIndex, AchStatus, _screenController, achievementDataSlotIndex, true);
}

void AchievementCard::CheatAdd() {
    if (auto manager = Manager()) manager->UpdateAchievement(RawDataIndex, 1);
    Reinit();
}

void AchievementCard::CheatAdd10() {
    if (auto manager = Manager()) manager->UpdateAchievement(RawDataIndex, 10);
    Reinit();
}

void AchievementCard::AutoComplete() {
    if (auto manager = Manager()) manager->AutoFill(RawDataIndex);
    Reinit();
}

void AchievementCard::CheatReset() {
    if (auto manager = Manager()) manager->ResetAchievements(RawDataIndex);
    Reinit();
    AchStatus = AchievementStatus::Active;
    Show(Tick, false);
    Show(Collect, true);
}

void AchievementCard::FillData() {
    Reinit();
}

// Labels the first developer button with the entry's untranslated name.
void AchievementCard::NameButtonSet() {
    const auto* entry = Entry();
    if (!entry || cheatButtons.Count() == 0 || !cheatButtons[0]) return;
    if (auto label = cheatButtons[0]->GetComponentInChildren<Label>()) label->SetText(entry->name);
}

} // namespace AchievementSystem
