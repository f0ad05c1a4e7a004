/*
 * Fills one level of a pass event's list from the current event and player records: rewards,
 * number, header, lock and ticks. AddLevels turns the event's levels into models whose index is
 * their place in the list. Enabling a bound item runs InitializeControls, which gets that place,
 * the current level, the checkpoint level and the key from Where and chooses the look by comparing
 * them. The tick methods call Where again rather than keep earlier results, so they follow records
 * changed since. Layout components are enabled at each initialization and can later be disabled or
 * destroyed.
 */
#include "game/events/ui/levels/UICarnivelEventLevel.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/events/EventManager.h"
#include "game/events/ui/EventScreenController.h"
#include "game/events/ui/UIReward.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

#include <cmath>
#include <exception>

REGISTER(Pantrova::EventSystem::UICarnivelEventLevel)
REGISTER(Pantrova::EventSystem::UICarnivelEventProgression)

namespace Pantrova::EventSystem {

using Customization::View::Layout::CostumeSetsForRewards;

using RewardFramework::RewardType;

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class C>
void ShowOf(const Ref<C>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

// The component is looked up on the holder at each call, so a holder that has none of this type,
// or has lost it, is left alone.
template <class L>
void EnableLayout(const Ref<Object>& holder, bool enabled) {
    if (!holder) return;
    if (auto layout = holder->GetComponent<L>()) layout->SetEnabled(enabled);
}

template <class L>
void DestroyLayout(const Ref<Object>& holder) {
    if (!holder) return;
    if (auto layout = holder->GetComponent<L>()) Destroy(Ref<Component>(layout));
}

Ref<Object> ObjectOf(const Ref<UIRewardList>& list) {
    return list ? list->ObjectRef() : Ref<Object>();
}

/// The views of this kind of tick and lock run the same "catch, log, go on" as the rest of the item.
template <class F>
void Guarded(F&& step) {
    // Only std::exception and types derived from it stop here. Calls made before the throw keep
    // their effect, so some icons may be updated and others not.
    try {
        step();
    } catch (const std::exception& error) {
        QelDebug::LogError(std::string("Caught an exception in Model Initialization. ::") + error.what());
    }
}

bool IsCostume(const RewardFramework::RewardItem& item) {
    return item.type == RewardType::Global_Customization_Item;
}

// The result is empty when the cast finds no pass event player, so the caller tests it before
// reading the key.
Shared<DideziviPlayerProgression> PassPlayer() {
    return EventManager::CurrentPlayerProgression().As<DideziviPlayerProgression>();
}

} // namespace

// Places count from 0 and are compared directly with the current and checkpoint levels. Without a
// model the place falls back to 0, the first level.
UICarnivelEventLevel::Place UICarnivelEventLevel::Where() const {
    Place place;
    place.a = model ? model->index : 0;
    place.c = EventManager::CurrentLevel();
    place.k = EventManager::PreCheckpointLevel();
    place.keyPurchased = EventManager::KeyPurchased();
    return place;
}

void UICarnivelEventLevel::SetLevelNumbers(int number) {
    if (LevelNumber) LevelNumber->SetText(ToText(number));
    if (GreyLevelNumber) GreyLevelNumber->SetText(ToText(number));
}

// An item can be enabled before a model is bound to it; then there is nothing to show yet. The
// shown number is one above the index, so index 0 reads 1.
void UICarnivelEventLevel::OnEnable() {
    if (!model) return;
    SetLevelNumbers(model->index + 1);
    InitializeControls();
}

void UICarnivelEventLevel::enableComponents() {
    EnableLayout<HorizontalLayoutGroup>(ObjectOf(SpecialRewardList), true);
    EnableLayout<HorizontalLayoutGroup>(ObjectOf(SpecialRewardList2), true);
    EnableLayout<ContentSizeFitter>(SpecialRewardGroup, true);
    EnableLayout<VerticalLayoutGroup>(SpecialRewardGroup, true);
}

void UICarnivelEventLevel::disableALLComponent() {
    if (object().ActiveInHierarchy()) StartRoutine(disableComponents());
}

// Waits for as long as the item is active, then switches the layout components off. The item may
// be destroyed during the wait, which also ends it, so self is tested again before any member is
// touched.
Routine UICarnivelEventLevel::disableComponents() {
    Ref<UICarnivelEventLevel> self(this);
    co_await WaitWhile([self] { return self && self->object().ActiveSelf() && self->object().ActiveInHierarchy(); });
    if (!self) co_return;
    EnableLayout<VerticalLayoutGroup>(ObjectOf(NormalRewardList), false);
    EnableLayout<HorizontalLayoutGroup>(ObjectOf(SpecialRewardList), false);
    EnableLayout<HorizontalLayoutGroup>(ObjectOf(SpecialRewardList2), false);
    EnableLayout<ContentSizeFitter>(SpecialRewardGroup, false);
    EnableLayout<VerticalLayoutGroup>(SpecialRewardGroup, false);
}

// Unlike disabling, this cannot be undone here: once the components are gone, enableComponents
// finds nothing to enable and InitializeControls has no row padding to adjust.
void UICarnivelEventLevel::removeComponents() {
    DestroyLayout<VerticalLayoutGroup>(ObjectOf(NormalRewardList));
    DestroyLayout<HorizontalLayoutGroup>(ObjectOf(SpecialRewardList));
    DestroyLayout<HorizontalLayoutGroup>(ObjectOf(SpecialRewardList2));
    DestroyLayout<ContentSizeFitter>(SpecialRewardGroup);
    DestroyLayout<VerticalLayoutGroup>(SpecialRewardGroup);
}

void UICarnivelEventLevel::InitializeControls() {
    if (!model) return;
    const auto& level = model->level;
    enableComponents();
    // Rewards are added again further down at each initialization, so the rows are emptied first
    // or they would hold duplicates. The second row stays hidden until a reward lands in it.
    for (const auto& list : {NormalRewardList, SpecialRewardList, SpecialRewardList2})
        if (list) list->Clear();
    ShowOf(SpecialRewardList2, false);

    const Place place = Where();
    const auto& special = level.SpecialRewards.list;
    // b: the place of this level among the levels that hold a costume, for the drawing order.
    int b = 0;
    // A level counts once however many costumes it holds, hence the break. For the level at index
    // 5, with costumes at indices 1 and 3, b is 2 and the costume view is given 4. Without a pass
    // event record b stays 0.
    if (auto event = EventManager::CurrentEventProgression().As<DideziviEventProgression>())
        for (int i = 0; i < place.a && i < event->Level.Count(); ++i)
            for (const auto& reward : event->Level[i].SpecialRewards.list)
                if (IsCostume(reward)) {
                    ++b;
                    break;
                }
    const int n = static_cast<int>(special.size());
    int costumes = 0;
    for (const auto& reward : special) {
        if (!IsCostume(reward)) continue;
        // The count goes up even when there is no holder for the costume, so the other rewards'
        // slots below still start after all the costumes.
        const int i = costumes++;
        if (i >= CostumeRewardGroup.Count() || !CostumeRewardGroup[i]) continue;
        auto holder = CostumeRewardGroup[i];
        // An active holder was filled by an earlier initialization: its view is only refreshed,
        // because creating another would stack a second costume in the same holder.
        if (holder->ActiveSelf()) {
            if (holder->ChildCount() > 0)
                if (auto view = holder->Child(0)->GetComponent<CostumeSetsForRewards>())
                    view->UpdateCharacterOnEnable();
            continue;
        }
        holder->SetActive(true);
        auto view = CostumeSetsForRewards::Create(holder);
        auto& at = holder->transform().localPosition;
        // A lone reward is centred, and with three or more the costume is raised. This is done
        // only when the holder is first filled; with two rewards the authored position stays.
        if (n == 1) at.x = 0;
        if (n >= 3) at.y = 125;
        if (view) view->OnShowCostumeSetsAsRewards(reward.valID, reward.val3, false, b + 2, true, false);
    }
    // Costumes take up the first slots and the first row serves slots 0 and 1. With one costume
    // and two other rewards, slot starts at 1: the first goes to the first row, the second gets
    // slot 2 and goes to the second row, which is then shown.
    int slot = costumes;
    for (const auto& reward : special) {
        if (IsCostume(reward)) continue;
        auto& row = slot < 2 ? SpecialRewardList : SpecialRewardList2;
        if (row) {
            row->AddChildren(RewardModels({reward}));
            if (slot >= 2) row->object().SetActive(true);
        }
        ++slot;
    }
    if (NormalRewardList) NormalRewardList->AddChildren(RewardModels(level.NormalRewards.list));
    if (costumes > 0 && special.size() > 2)
        for (const auto& row : {SpecialRewardList, SpecialRewardList2})
            if (row)
                if (auto layout = row->GetComponent<HorizontalLayoutGroup>()) {
                    layout->padding.left = 0;
                    layout->padding.right = -50;
                }
    // One costume and one other reward: the costume stands left of the middle and the reward as far right of it,
    // so the chef does not stand over the reward's icon.
    if (costumes == 1 && n == 2 && SpecialRewardList && CostumeRewardGroup.Count() > 0 && CostumeRewardGroup[0])
        if (auto layout = SpecialRewardList->GetComponent<HorizontalLayoutGroup>()) {
            // Left padding moves the middle of a centred row by half its size, hence the factor 2.
            // A costume at x = -120 gives a padding of 240, which puts the reward about 120 right
            // of the middle.
            const float costumeX = CostumeRewardGroup[0]->transform().localPosition.x;
            layout->padding.left = static_cast<int>(std::lround(-2 * costumeX));
            layout->padding.right = 0;
        }

    SetLevelNumbers(place.a + 1);
    // The place is compared with the current level. With c = 4, index 5 gets the grey header and
    // number, and index 4 the normal header with the unlocked icon. Index 3 passes through the
    // else branch too, and the next block then swaps its number and header for the green tick, so
    // that block must come second.
    if (place.a > place.c) {
        ShowOf(LevelNumber, false);
        ShowOf(GreyLevelNumber, true);
        Show(headerGroup, false);
        Show(headerGroupGrey, true);
        Show(unlockedIcon, false);
    } else {
        ShowOf(GreyLevelNumber, false);
        ShowOf(LevelNumber, true);
        Show(headerGroup, true);
        Show(headerGroupGrey, false);
        Show(unlockedIcon, place.a == place.c);
    }
    if (place.a < place.c) {
        ShowOf(LevelNumber, false);
        ShowOf(GreyLevelNumber, false);
        Show(headerGroup, false);
        Show(headerGroupGrey, false);
        Show(completedGreenTick, true);
    }
    Guarded([&] {
        // Reward ticks follow the checkpoint level, not the current one. With k = 5 and c = 7,
        // index 6 has the green tick but no reward ticks yet, while index 4 has the normal tick,
        // and the special one too if the key was bought.
        const bool earned = place.a < place.k;
        Show(CompletedIcon, earned);
        Show(NormalRewardCompletedIcon, earned);
        Show(SpecialRewardCompletedIcon, earned && place.keyPurchased);
    });
    ShowOf(LockIcon, !place.keyPurchased);
    ShowOf(lockBreakAnimation, false);
}

// Each argument is the new visibility of its tick, so false hides it and true shows it, whatever
// the records say. The next initialization or tick animation derives both again.
void UICarnivelEventLevel::disableTicks(bool normal, bool special) {
    Show(NormalRewardCompletedIcon, normal);
    Show(SpecialRewardCompletedIcon, special);
}

void UICarnivelEventLevel::playTickAnim() {
    if (LevelNumber) QelDebug::Log("tick animation playing" + LevelNumber->GetText());
    Guarded([&] {
        const Place place = Where();
        const bool won = place.a < place.k;
        Show(NormalRewardCompletedIcon, won);
        Show(SpecialRewardCompletedIcon, won && place.keyPurchased);
        if (NormalRewardTickAnim && won) NormalRewardTickAnim->SetTrigger("play");
        if (SpecialRewardTickAnim && won && place.keyPurchased) SpecialRewardTickAnim->SetTrigger("play");
    });
}

// Leaves the normal reward's tick untouched, so it can run after a key purchase without replaying
// that one.
void UICarnivelEventLevel::playSpecialTickAnim() {
    if (LevelNumber) QelDebug::Log("tick animation playing" + LevelNumber->GetText());
    Guarded([&] {
        const Place place = Where();
        const bool shown = place.a < place.k && place.keyPurchased;
        Show(SpecialRewardCompletedIcon, shown);
        if (SpecialRewardTickAnim && shown) SpecialRewardTickAnim->SetTrigger("play");
    });
}

void UICarnivelEventLevel::PlayLockOpenAnimation() {
    if (!lockBreakAnimation) return;
    // InitializeControls hides this object, so it has to be activated before the animation is set.
    // It plays once, and the next initialization hides it again.
    lockBreakAnimation->object().SetActive(true);
    lockBreakAnimation->SetAnimation(0, "Lock_Open", false);
}

void UICarnivelEventLevel::SetValue(const Ref<CanvasGroup>& group, float value) {
    if (!group) return;
    for (const auto& graphic : group->object().GetComponentsInChildren<Graphic>(true)) {
        // The colour is replaced, not multiplied, so the graphic's own tint is lost; only its
        // alpha is kept. A value of 0.3 gives 0.3 in all three channels.
        Color grey{value, value, value, graphic->color.a};
        graphic->SetColor(grey);
    }
}

void UICarnivelEventLevel::ShowSpecialReward() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (popups && popups->eventSpecialRewardPopup) popups->ShowPopup(popups->eventSpecialRewardPopup);
}

void UICarnivelEventLevel::PlayHeaderClicked() {
    QelDebug::Log("clicked on header to play");
    // Initialization leaves this header shown only on the item whose place equals the current
    // level, so this test keeps clicks on other levels from opening the power-up screen.
    if (!headerGroup || !headerGroup->ActiveInHierarchy()) return;
    auto link = UILink::instance.TryGet();
    if (link && link->eventScreen) link->eventScreen->OpenPowerUp();
}

void UICarnivelEventLevel::ShowPassScreen() {
    auto player = PassPlayer();
    // A player who already holds the key gets neither the click sound nor the popup.
    if (!player || player->KeyPurchased) return;
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (popups && popups->eventKeyRewardsPopup) popups->ShowPopup(popups->eventKeyRewardsPopup);
}

void UICarnivelEventProgression::AddLevels(const List<CarnivelEventLevel>& levels) {
    List<Shared<CarnivelEventLevelModel>> models;
    for (int i = 0; i < levels.Count(); ++i) {
        auto model = MakeShared<CarnivelEventLevelModel>();
        // The index ties the item to its level: Where compares it with the player's progress, so
        // the order of the list must be the order of play.
        model->index = i;
        model->level = levels[i];
        models.push_back(model);
    }
    AddChildren(models);
}

} // namespace Pantrova::EventSystem
