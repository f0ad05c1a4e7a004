/*
 * Lays rewards out as a row of slots, reveals them and then plays their collection into the
 * currency bars. Slots are pooled: ShowSlot adds copies of the template when a list needs more,
 * and SetSlotValue fills them. The reveal runs either step by step in SetSlotsEnumerator or at
 * once in SetSlotsWithoutAnimation, and both page the row three slots at a time. CollectSequence
 * later reads the reward type stored on each slot, so the slots must be filled before it runs.
 * SetHUD should come before it too, since it parks the bars that CollectSequence slides in.
 */
#include "game/store/rewards/RewardContainer.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardSlot.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"

#include <algorithm>

REGISTER(RewardFramework::RewardContainer)

namespace RewardFramework {

using Customization::View::Layout::CostumeSetsForRewards;

namespace {
// The farthest a slot may lie sideways from the scroll view's centre and still send out a flying
// effect.
constexpr float OnScreenX = 460;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Splits at each slash: "A/B" gives two parts, a text without a slash gives itself as one part,
// and an empty text gives one empty part.
List<std::string> SplitParts(const std::string& text) {
    List<std::string> parts;
    std::size_t start = 0;
    while (true) {
        auto end = text.find('/', start);
        parts.Add(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// The kinds that CollectSequence flies to a bar and notes for counting up; costumes are handled
// before this test and other kinds are skipped.
bool IsCurrencyKind(RewardType type) {
    switch (type) {
    case RewardType::Gem:
    case RewardType::Coin:
    case RewardType::Bank_Cash:
    case RewardType::Life:
    case RewardType::Infinite_Life:
    case RewardType::Powerup:
    case RewardType::Booster: return true;
    default: return false;
    }
}
} // namespace

void RewardContainer::PlaySound(const std::string& sound) const {
    if (auto audio = AudioController::instance; audio && !sound.empty()) audio->PlaySFX(sound, 1);
}

// Start offset that brings a short row to the middle of a view three slots wide. With a slot step
// of 200, one slot starts at 200, two start at 100, and three or more start at 0.
float RewardContainer::RowStart(int n, float w) {
    if (n == 1) return w;
    if (n == 2) return w / 2;
    return 0;
}

// How far the row moves left before slot i is revealed; nonzero at every third slot after the
// first page. It moves by the number of slots still to come, at most three. With seven slots, i =
// 3 moves three steps and i = 6 moves one, four in total, which leaves the last three slots in
// view.
float RewardContainer::PageMove(int n, int i, float w) {
    if (i < 1 || i % 3 != 0) return 0;
    return w * static_cast<float>(std::min(std::max(n - i, 1), 3));
}

// Finds the description key for a reward. The table is filled on first use, and types it does not
// list give "default".
std::string RewardContainer::DescriptionKey(const RewardItem& item) {
    if (toolTipLocalisationKey.empty())
        toolTipLocalisationKey = {{RewardType::None, ""},
                                  {RewardType::Powerup, "QEL_FAME_BNB/QEL_FAME_BIC/QEL_FAME_BTS/QEL_FAME_B2XR"},
                                  {RewardType::Coin, "QEL_FAME_COINS"},
                                  {RewardType::Gem, "QEL_FAME_GEMS"},
                                  {RewardType::Bank_Cash, "QEL_FAME_BANKNOTES"},
                                  {RewardType::Infinite_Life, "QEL_FAME_ILIFE"},
                                  {RewardType::Life, "Life_description_qel"},
                                  {RewardType::Booster, "QEL_FAME_BFP/QEL_FAME_BCANDY/QEL_FAME_BIS"}};
    auto found = toolTipLocalisationKey.find(item.type);
    if (found == toolTipLocalisationKey.end()) return "default";
    if (item.type == RewardType::Powerup) {
        auto parts = SplitParts(found->second);
        // The parts are picked by position, so the Powerup text must keep its four parts in this
        // order. The coin doubler takes the last one, and kinds without a case of their own take
        // the third.
        switch (static_cast<POWERUP>(item.val2)) {
        case POWERUP::NOBURN: return parts[0];
        case POWERUP::INSTANTCOOKING: return parts[1];
        case POWERUP::COINDOUBLER: return parts[3];
        default: return parts[2];
        }
    }
    if (item.type == RewardType::Booster) {
        // A booster kind outside the three parts has no description of its own.
        if (item.val2 < 1 || item.val2 > 3) return "default";
        // Booster kinds count from 1 and the parts from 0: val2 = 2 gives "QEL_FAME_BCANDY".
        return SplitParts(found->second)[item.val2 - 1];
    }
    return found->second;
}

// Writes the values it is given, where SetHUD reads the player's own. With unlimited lives the
// symbol replaces the count.
void RewardContainer::SetHUDWithCustomValues(int gem, int coin, int banknotes, int lifeCount,
                                             const std::string& lifeTimer, bool isUnlimited) {
    if (gemText) gemText->SetText(ToText(gem));
    if (coinText) coinText->SetText(ToText(coin));
    if (bankNotesText) bankNotesText->SetText(ToText(banknotes));
    Show(unlimitedLifeSymbol, isUnlimited);
    if (lifeText) lifeText->SetText(isUnlimited ? std::string() : ToText(lifeCount));
    if (lifeTimerText) lifeTimerText->SetText(lifeTimer);
}

// Refreshes the life count and its timer. SetHUD passes 0 as the reveal time, and CollectSequence
// passes 0.75 to have the timer text build up.
void RewardContainer::SetLifePart(float revealTime) {
    int lives = 0;
    float next = 0, unlimitedLeft = 0;
    bool unlimited = false;
    StoreReach::Lives()->GetLifeStatus(lives, next, unlimited, unlimitedLeft);
    Show(unlimitedLifeSymbol, unlimited);
    // The count is left empty while lives are unlimited; CollectSequence relies on this to skip
    // counting it up.
    if (lifeText) lifeText->SetText(unlimited ? std::string() : ToText(lives));
    if (!lifeTimerText) return;
    std::string timerText = unlimited ? StoreReach::UnlimitedLives()->TimeInStrings(unlimitedLeft)
                                      : TimerUtility::GetTimeWithoutSuffix(next);
    // No time left to wait and no unlimited period means the lives are full, so the translated
    // word takes the timer's place.
    if (timerText.empty() && !unlimited)
        lifeTimerText->SetText(LocalizationManager::GetTranslation("Full", "Common_UI"));
    else
        GenericUtilities::ShowTextIncrementEffect(lifeTimerText, timerText, revealTime, nullptr, {});
}

void RewardContainer::SetHUD() {
    if (gemText) gemText->SetText(ToText(StoreReach::Gems()));
    if (coinText) coinText->SetText(ToText(StoreReach::Coins()));
    if (bankNotesText) bankNotesText->SetText(ToText(StoreReach::BankNotes()));
    SetLifePart(0);
    // Each bar is parked outside its resting place by its own height: the top one at +height, the
    // bottom one at -height. CollectSequence slides both back to {0, 0}.
    if (hudContent) hudContent->anchoredPosition = {0, hudContent->Size().y};
    if (hudbottomContent) hudbottomContent->anchoredPosition = {0, -hudbottomContent->Size().y};
    if (coinIcon) coinIcon->SetSprite(StoreReach::Sprites().GetWorldCoinHUDImage());
    // The separate HUD pieces start hidden, and CollectSequence turns on those that match the
    // rewards. The seek arrows return once a reveal has ended.
    for (const auto* hidden : {&leftSeek, &rightSeek, &gemHUD, &bankNotesHUD, &coinHUD, &lifeHUD, &playerProfileHUD})
        Show(*hidden, false);
}

// ShowSlot turns slots on but does not turn surplus ones off, so this has to run before a shorter
// list is shown in a container that held a longer one.
void RewardContainer::HideAllSlots() {
    for (const auto& slot : slotList)
        if (slot) slot->ObjectRef()->SetActive(false);
}

// Grows the pool to count and keeps existing slots for reuse. With two slots and a count of five
// it adds Slot3 to Slot5. Slots are turned on from the front, so the active ones stay together at
// the start of the list.
void RewardContainer::ShowSlot(int count) {
    while (slotList.Count() < count) {
        auto copy = Instantiate(slotTemplate, content);
        copy->SetName("Slot" + ToText(slotList.Count() + 1));
        copy->SetActive(true);
        slotList.Add(copy->GetComponent<RewardSlot>());
    }
    for (int i = 0; i < count; ++i)
        slotList[i]->ObjectRef()->SetActive(true);
}

void RewardContainer::SetSlotValue(int index, const std::string& sprite, const std::string& value) {
    slotList[index]->SetRewardSlot(sprite, value);
}

// Fills a pooled slot, which may still carry the look of an earlier reward. A costume gets a view
// of its own in place of the slot's usual children; everything else gets a sprite, an amount and a
// description.
void RewardContainer::SetSlotValue(int index, const RewardItem& item) {
    auto& slot = *slotList[index];
    if (slot.costumeSetsForRewards) {
        // A slot that showed a costume before shows its own look again.
        Destroy(slot.costumeSetsForRewards->ObjectRef());
        slot.costumeSetsForRewards = {};
        for (int i = 0; i < slot.object().ChildCount(); ++i)
            slot.object().Child(i)->SetActive(true);
    }
    if (item.type == RewardType::Global_Customization_Item) {
        // The children are hidden before Create is called, so nothing that it adds to the slot is
        // switched off here.
        for (int i = 0; i < slot.object().ChildCount(); ++i)
            slot.object().Child(i)->SetActive(false);
        if (auto view = CostumeSetsForRewards::Create(slot.ObjectRef())) {
            view->OnShowCostumeSetsAsRewards(item.valID, item.val3, false, 1, false, true);
            view->ObjectRef()->transform().localScale = Vec3(0.75f, 0.75f, 0.75f);
            slot.costumeSetsForRewards = view;
        }
        // Stored on this path as well, because CollectSequence chooses by the slot's type what
        // flies and which HUD pieces appear.
        slot.pRewardType = item.type;
        return;
    }
    std::string sprite = StoreReach::Sprites().GetNewRewardSprite(item.type, item.val2);
    // A powerup's own icon replaces the general sprite. If the lookup finds nothing, the general
    // sprite stays and the failure is logged.
    if (item.type == RewardType::Powerup) {
        if (auto entry = StoreReach::Powerups().GetPowerup(static_cast<POWERUP>(item.val2)))
            sprite = entry->powerupIcon;
        else
            QelDebug::Log("Exception => The powerup reward Index conversion fails");
    }
    slot.SetRewardSlot(sprite, item.ToStringCustom(false));
    slot.pRewardType = item.type;
    slot.pRewardItem = item;
    slot.SetLocaizationTextBasedOnRewardType(DescriptionKey(item));
}

void RewardContainer::SetSlots(const List<RewardItem>& items) {
    ShowSlot(items.Count());
    for (int i = 0; i < items.Count(); ++i)
        SetSlotValue(i, items[i]);
}

// The distance from one slot to the next, spacing included: a spacing of 20 and a width of 180
// give 200. RowStart and PageMove count in this step, so an error here would shift every page.
float RewardContainer::SlotWidth() const {
    float spacing = horizontalLayoutGroup ? horizontalLayoutGroup->spacing : 0;
    auto rect = slotTemplate ? slotTemplate->GetComponent<RectTransform>() : Ref<RectTransform>();
    // A template that has not been laid out yet has no rectangle; its authored size stands in.
    float width = rect ? rect->Size().x : 0;
    if (width <= 0 && rect) width = rect->sizeDelta.x;
    return spacing + width;
}

void RewardContainer::PlaceRow(int n, float w) {
    if (auto row = content ? content->GetComponent<RectTransform>() : Ref<RectTransform>())
        row->anchoredPosition.x = RowStart(n, w);
}

// Three slots fit in the view, so scrolling is enabled from the fourth on.
void RewardContainer::EnableScrolling(int n) {
    if (!rewardScrollRect) return;
    rewardScrollRect->horizontal = n > 3;
    rewardScrollRect->SetEnabled(n > 3);
}

void RewardContainer::ShowSeekArrows(int n) {
    Show(leftSeek, n > 3);
    Show(rightSeek, n > 3);
}

// Reveals the slots one after another. The items are taken by value because the routine suspends
// many times and the caller's list may be gone by then.
Routine RewardContainer::SetSlotsEnumerator(List<RewardItem> items, std::function<void()> end) {
    int n = items.Count();
    ShowSlot(n);
    for (int i = 0; i < n; ++i) {
        // Made transparent before being filled, so that no reward shows before its turn.
        if (slotList[i]->canvasGroup) slotList[i]->canvasGroup->alpha = 0;
        SetSlotValue(i, items[i]);
    }
    EnableScrolling(n);
    // The layout gets time to settle before the slot size is measured, and again after the row is
    // placed, before its position is used for paging.
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    float w = SlotWidth();
    PlaceRow(n, w);
    co_await WaitEndOfFrame();
    co_await WaitEndOfFrame();
    auto row = content ? content->GetComponent<RectTransform>() : Ref<RectTransform>();
    for (int i = 0; i < n; ++i) {
        auto slot = slotList[i];
        PlaySound(rewardsPoppingAudio);
        if (float move = PageMove(n, i, w); move > 0 && row) {
            auto page = Tween::AnchorPos(row, {row->anchoredPosition.x - move, row->anchoredPosition.y}, transDuration)
                            .SetEase(transEase);
            // The page must have come to rest, since the slot's world position is read below as
            // the marker's destination.
            co_await WaitWhile([page] { return page.IsActive(); });
        }
        destination = slot;
        if (skeletonGraphic && skeletonGraphic->Valid()) {
            skeletonGraphic->State().SetAnimation(0, "Open_Bounce", false);
            co_await WaitSeconds(scaleDuration * scaleWait);
        }
        // The marker flies from its source to the slot, then returns to the source and hides,
        // ready for the next slot. The callback holds its own references and checks them, as
        // either object may be gone when the move ends.
        if (target) {
            target->object().SetActive(true);
            Ref<RectTransform> marker = target, from = source;
            Tween::Move(target->ObjectRef(), slot->object().transform().Position(), moveDuration)
                .SetEase(moveEase)
                .OnComplete([marker, from] {
                    if (!marker || !from) return;
                    marker->anchoredPosition = from->anchoredPosition;
                    marker->object().SetActive(false);
                });
        }
        // The wait is a share of the move: with a duration of 0.4 and a factor of 0.5 the slot
        // starts to fade in after 0.2 seconds, while the marker is still on its way.
        co_await WaitSeconds(moveDuration * moveWait);
        if (auto costume = slot->costumeSetsForRewards; costume && costume->csView && costume->csView->targetSkelAnim)
            costume->csView->targetSkelAnim->RepackSkeletonAnimation(true);
        if (slot->canvasGroup) Tween::Fade(Ref<Component>(slot->canvasGroup), 1, fadeDuration).SetEase(fadeEase);
        // Set small here so that the scale tween below has something to grow from; the next slot
        // waits until that growth has ended.
        slot->object().transform().localScale = Vec3(0.4f, 0.4f, 0.4f);
        co_await WaitSeconds(fadeDuration * fadeWait);
        auto grow = Tween::Scale(slot->ObjectRef(), 1.0f, fadeDuration).SetEase(scaleEase);
        co_await WaitWhile([grow] { return grow.IsActive(); });
    }
    co_await WaitEndOfFrame();
    ShowSeekArrows(n);
    if (end) end();
}

// Brings the row to the same end state as SetSlotsEnumerator within one call. It sets position,
// opacity and scale outright, because a reveal stopped midway can leave them at any value in
// between.
void RewardContainer::SetSlotsWithoutAnimation(const List<RewardItem>& items, std::function<void()> end) {
    int n = items.Count();
    ShowSlot(n);
    for (int i = 0; i < n; ++i) {
        if (slotList[i]->canvasGroup) slotList[i]->canvasGroup->alpha = 0;
        SetSlotValue(i, items[i]);
    }
    EnableScrolling(n);
    // The row must have its size before it moves, or the scroll view holds it at its start.
    Canvas::UpdateAll();
    float w = SlotWidth();
    // Sets the row's x afresh, so pages already moved by a stopped reveal are not counted twice
    // when the loop subtracts them all.
    PlaceRow(n, w);
    auto row = content ? content->GetComponent<RectTransform>() : Ref<RectTransform>();
    for (int i = 0; i < n; ++i) {
        auto& slot = slotList[i];
        if (row) row->anchoredPosition.x -= PageMove(n, i, w);
        destination = slot;
        // A stopped reveal may leave the marker in flight, so it goes back to its source and is
        // hidden.
        if (target && source) {
            target->anchoredPosition = source->anchoredPosition;
            target->object().SetActive(false);
        }
        if (slot->canvasGroup) slot->canvasGroup->alpha = 1;
        slot->object().transform().localScale = Vec3::One();
    }
    ShowSeekArrows(n);
    if (end) end();
}

void RewardContainer::StartCollectSequence(std::function<void()> completion) {
    StartRoutine(CollectSequence(std::move(completion)));
}

// Plays the collection: shows the bars that are needed, flies an effect from each reward in view,
// then counts the texts up to the player's balances. It grants nothing itself, so the rewards must
// have been granted before for the totals to include them.
Routine RewardContainer::CollectSequence(std::function<void()> completion) {
    bool bottomBar = false;
    for (const auto& slot : slotList) {
        switch (slot->pRewardType) {
        case RewardType::Coin: Show(coinHUD, true); break;
        case RewardType::Gem: Show(gemHUD, true); break;
        case RewardType::Life:
        case RewardType::Infinite_Life:
            Show(lifeHUD, true);
            Show(playerProfileHUD, true);
            break;
        case RewardType::Global_Customization_Item: Show(playerProfileHUD, true); break;
        case RewardType::Bank_Cash: Show(bankNotesHUD, true); break;
        case RewardType::Powerup:
        case RewardType::Booster: bottomBar = true; break;
        default: break;
        }
    }
    if (hudContent) Tween::AnchorPos(hudContent, {0, 0}, slideDuration).SetEase(slideEase);
    if (bottomBar && hudbottomContent) Tween::AnchorPos(hudbottomContent, {0, 0}, slideDuration).SetEase(slideEase);
    // Twice the slide's duration, so the bars are at rest before the positions of the flight
    // destinations are read.
    co_await WaitSeconds(slideDuration * 2);

    List<RewardType> noted;
    Vec3 viewCentre = rewardScrollRect ? rewardScrollRect->object().transform().Position() : Vec3();
    for (const auto& slot : slotList) {
        // Active slots stand together at the front, so the first inactive one ends the list.
        if (!slot->ObjectRef()->ActiveSelf()) break;
        auto kind = slot->pRewardType;
        if (kind == RewardType::Global_Customization_Item) {
            // The costume's pieces fly to the chef; they count nothing up.
            auto vfx = VFX::FlyVFXManager::instance;
            if (slot->costumeSetsForRewards && customisationVFX.destinationObj && vfx)
                slot->costumeSetsForRewards->ShowCostumePartsInRewardsPage(
                    customisationVFX.destinationObj->transform().Position(),
                    vfx->VFXCanvas ? vfx->VFXCanvas->ObjectRef() : vfx->canvasTransform);
            continue;
        }
        if (!IsCurrencyKind(kind)) continue;
        // Noted before the position test, so a reward scrolled out of view still has its total
        // counted up, just without a flight.
        noted.Add(kind);
        Vec3 at = slot->object().transform().Position();
        // With the centre at 500, a slot at 900 is 400 away and flies; one at 980 is 480 away and
        // does not.
        if (std::abs(at.x - viewCentre.x) > OnScreenX) continue;
        VFX::FlyVFXSettings flight = kind == RewardType::Coin                                        ? coinVFX
                                     : kind == RewardType::Gem                                       ? gemVFX
                                     : kind == RewardType::Bank_Cash                                 ? bankVFX
                                     : kind == RewardType::Life || kind == RewardType::Infinite_Life ? lifeVFX
                                                                                                     : powerupVFX;
        if (kind == RewardType::Powerup || kind == RewardType::Booster)
            flight.flyVFXPrefabType = VFX::VFXPrefabType::NoBurn;
        if (!flight.destinationObj) continue;
        // Both ends are filled in before CalcPath, which would otherwise work from the positions
        // held in the settings.
        flight.destinationPos = flight.destinationObj->transform().Position();
        flight.originPos = at;
        // Captures the kind alone, so the callback does not depend on the slot or this container
        // still existing. Lives and powerups have no trail sound here.
        flight.callback = [kind] {
            auto audio = AudioController::instance;
            if (!audio) return;
            const std::string* trail = kind == RewardType::Coin        ? &audio->coinVfxTrailAudio
                                       : kind == RewardType::Gem       ? &audio->gemVfxTrailAudio
                                       : kind == RewardType::Bank_Cash ? &audio->banknotesVfxTrailAudio
                                       : kind == RewardType::Booster   ? &audio->boosterVfxTrailAudio
                                                                       : nullptr;
            if (trail) audio->PlaySFX(*trail, 1);
        };
        flight.CalcPath();
        StoreReach::Fly(flight, false);
    }
    co_await WaitSeconds(0.75f);
    // The texts run to the current balance rather than adding each reward's amount, so two coin
    // rewards both aim at the same total.
    for (auto kind : noted) {
        switch (kind) {
        case RewardType::Coin:
            if (coinText) GenericUtilities::ShowIncrementEffect(coinText, StoreReach::Coins(), 0.75f, false);
            break;
        case RewardType::Gem:
            if (gemText) GenericUtilities::ShowIncrementEffect(gemText, StoreReach::Gems(), 0.75f, false);
            break;
        case RewardType::Life:
            // An empty text means lives are unlimited, and there is no number to count up.
            if (lifeText && !lifeText->text.empty())
                GenericUtilities::ShowIncrementEffect(lifeText, DataProvider::instance->economy->GetLife(), 0.75f,
                                                      false);
            break;
        case RewardType::Bank_Cash:
            if (bankNotesText)
                GenericUtilities::ShowIncrementEffect(bankNotesText, StoreReach::BankNotes(), 0.75f, false);
            break;
        case RewardType::Infinite_Life: SetLifePart(0.75f); break;
        default: break;
        }
    }
    // Leaves time for the counting to finish and be seen before the owner is told, which may hide
    // the whole chest.
    co_await WaitSeconds(2);
    if (completion) completion();
}

} // namespace RewardFramework
