/*
 * Draws the reward rows of the event popups and runs their reveal, their flights and the count-up
 * of the currency counters. A row turns its model into an icon and an amount, while the list and
 * the effect component read the balances through one shared helper. On start the effect component
 * hides its rows, then a routine reveals them in turn and ends with the collect button. Collecting
 * launches the flights row by row and starts a second routine that counts up after a delay.
 * Counters aim at the balance held at that moment, so a reward must be granted before then to be
 * counted.
 */
#include "game/events/ui/UIReward.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/kitchen/powerups/PowerupClass.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

REGISTER(Pantrova::EventSystem::UIReward)
REGISTER(Pantrova::EventSystem::UIRewardList)
REGISTER(UIRewardVFX)

using Customization::View::Layout::CostumeSetsForRewards;
using RewardFramework::RewardType;

namespace {

struct Balances {
    int coins = 0, gems = 0, bank = 0;
};

// Without a live GameLink the three values stay 0, so the counters then show 0 instead of keeping
// their old text.
Balances ReadBalances() {
    Balances now;
    if (auto link = GameLink::instance.TryGet()) {
        now.coins = link->GetCoin();
        now.gems = link->GetGem();
        now.bank = link->GetBankNotes();
    }
    return now;
}

void Show(const Ref<Label>& label, int value) {
    if (label) label->SetText(ToText(value));
}

// Callers pass the whole balance to end on, not the amount gained.
void CountUp(const Ref<Label>& label, int value, float seconds) {
    if (label) GenericUtilities::ShowIncrementEffect(label, value, seconds, false);
}

// Returned by value, so the effect type and callback set for one row do not leak into the next
// flight.
VFX::FlyVFXSettings CurvedFlight() {
    VFX::FlyVFXSettings settings;
    settings.ifStraight = false;
    settings.ease = Ease::InOutBack;
    settings.deviation = -1;
    return settings;
}

// Does nothing unless both ends exist: a target, and a row with an icon to start from. The
// positions are read at launch and set before CalcPath runs.
void Fly(VFX::FlyVFXSettings settings, const Ref<Pantrova::EventSystem::UIReward>& row, const Ref<Object>& target) {
    if (!target || !row || !row->ItemIcon) return;
    settings.originPos = row->ItemIcon->ObjectRef()->transform().Position();
    settings.destinationPos = target->transform().Position();
    settings.destinationObj = target;
    settings.CalcPath();
    settings.Play(false);
}

void FlightSound(RewardType type) {
    auto audio = AudioController::instance.TryGet();
    if (!audio) return;
    switch (type) {
    case RewardType::Coin: audio->PlaySFX(audio->coinVfxTrailAudio, 1); break;
    case RewardType::Gem: audio->PlaySFX(audio->gemVfxTrailAudio, 1); break;
    case RewardType::Bank_Cash: audio->PlaySFX(audio->banknotesVfxTrailAudio, 1); break;
    // Powerups and boosters also reach this through their flight callback, and they land here
    // without a sound.
    default: break;
    }
}

} // namespace

namespace Pantrova::EventSystem {

List<Shared<RewardItemModel>> RewardModels(const List<RewardFramework::RewardItem>& items) {
    List<Shared<RewardItemModel>> models;
    for (const auto& item : items)
        models.Add(MakeShared<RewardItemModel>(item));
    return models;
}

void UIReward::InitializeControls() {
    const auto& reward = *model;
    if (reward.type == RewardType::Global_Customization_Item) {
        for (int i = 0; i < object().ChildCount(); ++i)
            object().Child(i)->SetActive(false);
        if (!costumeSetsForRewards) costumeSetsForRewards = CostumeSetsForRewards::Create(ObjectRef());
        if (costumeSetsForRewards) costumeSetsForRewards->ObjectRef()->transform().localPosition = {0, 120, 0};
        // A costume row ends here, so the icon, amount and tick mark code below applies to the
        // other reward types only.
        return;
    }
    if (ItemIcon) {
        ItemIcon->SetSprite(GameLink::GetCommonSpriteDirectory().GetNewRewardSprite(reward.type, reward.val2));
        // For a powerup, val2 is the powerup's id. Its own icon replaces the directory sprite set
        // above, which stays when the powerup has no data or no icon name.
        if (reward.type == RewardType::Powerup)
            if (auto link = GameLink::instance.TryGet())
                if (auto powerup = link->GetPowerupData(static_cast<POWERUP>(reward.val2));
                    powerup && !powerup->powerupIcon.empty())
                    ItemIcon->SetSprite(powerup->powerupIcon);
    }
    if (ItemQuantity) {
        // The label is switched both ways so that a row bound again gets it back: val1 of 0 hides
        // it, val1 of 1 shows "1".
        ItemQuantity->ObjectRef()->SetActive(reward.val1 >= 1);
        if (reward.val1 >= 1) ItemQuantity->SetText(ToText(reward.val1));
    }
    if (TickMarkIcon) TickMarkIcon->ObjectRef()->SetActive(false);
}

void UIRewardList::OnEnable() {
    ShowBalances();
}

void UIRewardList::ShowBalances() {
    auto now = ReadBalances();
    Show(coinText, now.coins);
    Show(gemText, now.gems);
    Show(bankText, now.bank);
}

void UIRewardList::PlayVFX() {
    // Read once, before the loop, so each counter runs to the present total whatever the row's
    // amount. With 500 coins held and a row worth 100, the coin counter ends on 500.
    auto now = ReadBalances();
    for (const auto& row : m_Children) {
        if (!row || !row->model) continue;
        auto settings = CurvedFlight();
        Ref<Object> target;
        switch (row->model->type) {
        case RewardType::Coin:
            settings.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinTrailUI;
            target = coinTransform;
            CountUp(coinText, now.coins, 1.25f);
            break;
        case RewardType::Gem:
            settings.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
            target = gemTransform;
            CountUp(gemText, now.gems, 1.25f);
            break;
        case RewardType::Bank_Cash:
            settings.flyVFXPrefabType = VFX::VFXPrefabType::BankNotesWithTrail;
            target = bankTransform;
            CountUp(bankText, now.bank, 1.25f);
            break;
        // This continues the row loop, not just the switch, so a reward without a counter skips
        // the flight below.
        default: continue;
        }
        Fly(settings, row, target);
    }
}

} // namespace Pantrova::EventSystem

using Pantrova::EventSystem::UIReward;
using Pantrova::EventSystem::UIRewardList;

void UIRewardVFX::OnEnable() {
    ShowBalances();
}

void UIRewardVFX::ShowBalances() {
    auto now = ReadBalances();
    Show(coinText, now.coins);
    Show(gemText, now.gems);
    Show(bankNotesText, now.bank);
}

void UIRewardVFX::Start() {
    // The rows are hidden before the reveal routine starts, and hiding only disables their
    // graphics, so each keeps its place in the layout.
    if (EventRewardList)
        for (const auto& row : EventRewardList->m_Children)
            SetActive(row, false);
    if (collectButton) collectButton->SetActive(false);
    // With the flag off, nothing here reveals the rows or the button; that is left to the public
    // methods.
    if (triggerShowRewardOnStart) StartRoutine(DelayedShowRewardItem());
}

// Each row waits its turn, and the button follows two delays after the last one. With a delay of
// 0.7 and three rows, they appear at about 0.7, 1.4 and 2.1 seconds and the button at about 3.5.
Routine UIRewardVFX::DelayedShowRewardItem() {
    List<Ref<UIReward>> rows;
    // The rows are copied because the list could change while the routine is suspended.
    if (EventRewardList) rows = EventRewardList->m_Children;
    for (const auto& row : rows) {
        co_await WaitSeconds(delayRewardsDisplay);
        SetActive(row, true);
        PlayRewardAnimation(row);
    }
    co_await WaitSeconds(2 * delayRewardsDisplay);
    if (collectButton) {
        collectButton->SetActive(true);
        if (!EventManager::isResultScreen) StartButtonWobble();
    }
}

void UIRewardVFX::SetCollectButtonActive(bool isbuttonActive) {
    if (collectButton) collectButton->SetActive(isbuttonActive);
}

void UIRewardVFX::SetActive(const Ref<UIReward>& item, bool status) {
    if (!item) return;
    if (auto image = item->GetComponent<Image>()) {
        image->SetEnabled(status);
        // The sound belongs to the reveal: hiding is silent, and so is a row without an Image of
        // its own.
        if (status && !rewardChestOpenAudio.empty())
            if (auto audio = AudioController::instance.TryGet()) audio->PlaySFX(rewardChestOpenAudio, 1);
    }
    if (item->ItemIcon) item->ItemIcon->SetEnabled(status);
    if (item->ItemQuantity) item->ItemQuantity->SetEnabled(status);
}

void UIRewardVFX::PlayRewardAnimation(const Ref<UIReward>& item) {
    if (!item) return;
    if (auto animator = item->GetComponent<Animator>()) animator->SetBool("RewardItemIn", true);
}

void UIRewardVFX::StartButtonWobble() {
    if (buttonAnimator) buttonAnimator->SetBool("canWobble", true);
}

List<Ref<UIRewardList>> UIRewardVFX::PassLists() const {
    List<Ref<UIRewardList>> lists;
    for (const auto* list : {&PassRewardList1, &PassRewardList2, &PassRewardList3, &PassRewardList4, &PassRewardList5,
                             &PassRewardList6, &PassRewardList7})
        if (*list) lists.Add(*list);
    return lists;
}

void UIRewardVFX::FlyCostume(const Ref<CostumeSetsForRewards>& costume) {
    if (!costume || !playerProfileTransform) return;
    auto vfx = VFX::FlyVFXManager::instance;
    // The canvas is the manager's VFXCanvas if set, otherwise its canvasTransform; with no manager
    // an empty reference is passed on.
    Ref<Object> canvas = vfx ? (vfx->VFXCanvas ? vfx->VFXCanvas->ObjectRef() : vfx->canvasTransform) : Ref<Object>();
    costume->ShowCostumePartsInRewardsPage(playerProfileTransform->transform().Position(), canvas);
}

void UIRewardVFX::PlayRewardTrailVFX() {
    if (EventRewardList) SetRewardCollectUIVFX(EventRewardList);
    // Pass rows and costume showcases take part only when the popup has set isPassPurchased; the
    // free list flies either way.
    if (isPassPurchased) {
        for (const auto& list : PassLists())
            SetRewardCollectUIVFX(list);
        for (const auto& showcase : costumeRewardsList)
            if (showcase && showcase->ActiveInHierarchy()) {
                if (auto costume = showcase->GetComponentInChildren<CostumeSetsForRewards>()) FlyCostume(costume);
                // Index 1 is the second child, hence the check for more than one.
                if (showcase->ChildCount() > 1) showcase->Child(1)->SetActive(true);
            }
    }
    // Started last, but it does not wait for the flights themselves, only for DurationFlyVFX.
    StartRoutine(PlayRewardIncrementEffect());
}

void UIRewardVFX::SetRewardCollectUIVFX(const Ref<UIRewardList>& list) {
    // Works on a copy, so a change to m_Children during the loop cannot upset it. Callers must
    // pass a set list.
    for (const auto& row : List<Ref<UIReward>>(list->m_Children)) {
        if (!row) continue;
        // In the level reward popup the rows stay visible and get a tick; elsewhere they vanish as
        // their reward takes off. A hidden row can still launch a flight, because only its
        // graphics are disabled and its icon keeps its position.
        if (!isLevelRewardPopup)
            SetActive(row, false);
        else if (row->TickMarkIcon)
            row->TickMarkIcon->ObjectRef()->SetActive(true);
        PlayVFX(row);
    }
}

void UIRewardVFX::PlayVFX(const Ref<UIReward>& item) {
    if (!item || !item->model) return;
    const RewardType type = item->model->type;
    if (type == RewardType::Global_Customization_Item) {
        FlyCostume(item->costumeSetsForRewards);
        return;
    }
    auto settings = CurvedFlight();
    Ref<Object> target;
    switch (type) {
    case RewardType::Coin:
        settings.flyVFXPrefabType = VFX::VFXPrefabType::GoldCoinWithTrail;
        target = coinTransform;
        break;
    case RewardType::Gem:
        settings.flyVFXPrefabType = VFX::VFXPrefabType::GemWithTrail;
        target = gemTransform;
        break;
    case RewardType::Powerup:
    case RewardType::Booster:
        // The button is shown before the flight towards _powerUpTransform begins.
        if (_playButton) _playButton->SetActive(true);
        settings.flyVFXPrefabType = VFX::VFXPrefabType::NoBurn;
        target = _powerUpTransform;
        break;
    case RewardType::Bank_Cash:
        settings.flyVFXPrefabType = VFX::VFXPrefabType::BankNotesWithTrail;
        target = bankTransform;
        break;
    default: return;
    }
    // The type is captured by value because the callback can run after this method has returned.
    settings.callback = [type] { FlightSound(type); };
    Fly(settings, item, target);
}

Routine UIRewardVFX::PlayRewardIncrementEffect() {
    co_await WaitSeconds(DurationFlyVFX);
    // Read after the wait, so anything granted during the flights is included. With the default
    // 1.25 seconds of flight and 0.5 of counting, the display at the top leaves after about 1.75
    // seconds.
    auto now = ReadBalances();
    CountUp(coinText, now.coins, 0.5f);
    CountUp(gemText, now.gems, 0.5f);
    CountUp(bankNotesText, now.bank, 0.5f);
    co_await WaitSeconds(0.5f);
    if (valentineRewardScreen) {
        // The "in" flag is cleared before the "out" flag is set, so the two are not left on
        // together.
        valentineRewardScreen->SetBool("TopHUDin", false);
        valentineRewardScreen->SetBool("TopHUDOut", true);
    }
}
