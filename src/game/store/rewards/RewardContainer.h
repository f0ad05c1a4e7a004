#pragma once
#include "base/Containers.h"
#include "engine/animation/tween/Ease.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardItem.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <functional>
#include <map>
#include <string>

class Label;
class Image;
class RectTransform;
class ScrollRect;
class HorizontalLayoutGroup;
class SkeletonGraphic;

namespace RewardFramework {

class RewardSlot;

/// The shared reward display of chests and reward screens: a row of slots, revealed one by one or all at once,
/// paged by three, and a collect routine that slides the currency bars in, flies each reward to its counter and
/// counts the counters up. It grants nothing: its users grant first, so the counters count up to final balances.
class RewardContainer : public Component {
public:
    Ref<Object> content;
    Ref<Object> slotTemplate;
    Ref<HorizontalLayoutGroup> horizontalLayoutGroup;
    Ref<ScrollRect> rewardScrollRect;
    Ref<Object> leftSeek, rightSeek;
    List<Ref<RewardSlot>> slotList;

    Ref<SkeletonGraphic> skeletonGraphic;
    Ref<RectTransform> source, target;
    Ref<RewardSlot> destination;

    Ease moveEase = Ease::OutExpo;
    float moveDuration = 0.5f;
    Ease scaleEase = Ease::InOutElastic;
    float scaleDuration = 0.5f;
    Ease fadeEase = Ease::InExpo;
    float fadeDuration = 0.5f;
    Ease transEase = Ease::InExpo;
    float transDuration = 0.5f;
    Ease slideEase = Ease::InExpo;
    float slideDuration = 0.5f;
    float moveWait = 0, scaleWait = 0.5f, fadeWait = 1;

    Ref<Label> gemText, bankNotesText, coinText, lifeText, lifeTimerText;
    Ref<Image> coinIcon;
    Ref<Object> unlimitedLifeSymbol, gemHUD, bankNotesHUD, coinHUD, lifeHUD, playerProfileHUD;
    Ref<RectTransform> hudContent, hudbottomContent;

    VFX::FlyVFXSettings coinVFX, gemVFX, bankVFX, lifeVFX, powerupVFX, customisationVFX;

    std::string rewardChestReceiveAudio, rewardChestOpenAudio, rewardsPoppingAudio, collectRewardAudio;

    std::map<RewardType, std::string> toolTipLocalisationKey;

    void SetHUD();
    void SetHUDWithCustomValues(int gem, int coin, int banknotes, int lifeCount, const std::string& lifeTimer,
                                bool isUnlimited);
    void HideAllSlots();
    void ShowSlot(int count);
    void SetSlots(const List<RewardItem>& items);
    Routine SetSlotsEnumerator(List<RewardItem> items, std::function<void()> end);
    void SetSlotsWithoutAnimation(const List<RewardItem>& items, std::function<void()> end);
    void StartCollectSequence(std::function<void()> completion);
    void SetSlotValue(int index, const std::string& sprite, const std::string& value);
    /// The description key of an item: its kind's entry, "default" for a kind or sub-kind without one.
    std::string DescriptionKey(const RewardItem& item);
    /// Where the row stands for n rewards, and how far it moves before slot i.
    static float RowStart(int n, float w);
    static float PageMove(int n, int i, float w);

    void PlaySound(const std::string& sound) const;

    AUTHORED(RewardContainer, content, slotTemplate, horizontalLayoutGroup, rewardScrollRect, leftSeek, rightSeek,
             skeletonGraphic, source, target, moveEase, moveDuration, scaleEase, scaleDuration, fadeEase, fadeDuration,
             transEase, transDuration, slideEase, slideDuration, moveWait, scaleWait, fadeWait, gemText, bankNotesText,
             coinText, lifeText, lifeTimerText, coinIcon, unlimitedLifeSymbol, gemHUD, bankNotesHUD, coinHUD, lifeHUD,
             playerProfileHUD, hudContent, hudbottomContent, coinVFX, gemVFX, bankVFX, lifeVFX, powerupVFX,
             customisationVFX, rewardChestReceiveAudio, rewardChestOpenAudio, rewardsPoppingAudio, collectRewardAudio)
    FIELD_MARKS(RewardContainer, Sound(rewardChestReceiveAudio), Sound(rewardChestOpenAudio),
                Sound(rewardsPoppingAudio), Sound(collectRewardAudio))

private:
    void SetSlotValue(int index, const RewardItem& item);
    void SetLifePart(float revealTime);
    float SlotWidth() const;
    void PlaceRow(int n, float w);
    void EnableScrolling(int n);
    void ShowSeekArrows(int n);
    Routine CollectSequence(std::function<void()> completion);
};

} // namespace RewardFramework
