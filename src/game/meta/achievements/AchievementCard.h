#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/scroll/ScrollRectPooler.h"
#include "game/meta/achievements/ACSaveData.h"

#include <functional>
#include <string>

class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;

namespace AchievementSystem {

class AchievementScreenController;
struct AchievementDataRaw;

/// One card of the achievement screen: title, description with the current tier's target, the gem reward, the
/// progress with its bar, the icon, the tier stars and one action (go, collect, a lock or a tick). Collecting pays
/// the tier's gems, moves a tiered achievement to its next tier or finishes it, and slides the card to its new
/// place in the list.
class AchievementCard : public Component {
public:
    Ref<Label> Name;
    Ref<Label> Description;
    Ref<Label> GemCounterText;
    Ref<Label> AchievementProgressText;
    Ref<Label> completeButtonText;
    Ref<RectTransform> containerImage;
    Ref<Button> Collect;
    Ref<Button> CompleteBtn;
    int Index = 0;
    int RawDataIndex = 0;
    AchievementStatus AchStatus = AchievementStatus::None;
    Ref<Object> Tick;
    Ref<Object> GemImageIcon;
    List<Ref<Object>> cheatButtons;
    Ref<AchievementScreenController> _screenController;
    Ref<RectTransform> fillRectTrans;
    static constexpr float fillMin = 44;
    static constexpr float fillMax = 790;
    static constexpr float fillHeight = 58;
    float fillValue = 0;
    Ref<Object> lockedButton;
    List<Ref<Object>> stars;
    int maxTiers = 3;
    int rewardedGems = 0;
    Ref<Image> achievementIcon;
    Ref<Image> BulletImage;
    int currentTierValue = 0;
    List<int> tierRewards;
    List<int> tierTarget;
    static constexpr float slotSwipeTime = 0;
    int exceededVal = 0;
    std::function<void()> _collectButtonPressed;
    Ref<CanvasGroup> canvasGroupComp;
    Ref<RectTransform> rectComponent;
    int achievementDataSlotIndex = 0;
    com::tarvo::qel::tools::ScrollItem scrollItem;

    void Init(int index, int rawIndex, AchievementStatus status, const Ref<AchievementScreenController>& screen,
              int displayIndex, bool showAtOnce);
    void ButtonClicked(AchievementStatus status);
    void CollectBUttonClicked();
    void Complete();
    void FillTheBar();
    void FillTheBar(int count);
    void CheckTheStatus();
    void MoveToNextTier();
    bool CheckForTier() const;
    void SaveStatus();
    void ActivateTheStars();
    void SetStarsToDefault();
    std::string GetTranslation() const;
    void SetIcon();
    static std::string GetIconName(const std::string& spriteName);
    void SetDefaultAnimation(float alpha);
    void PerformAchievementCardEnableAnimation(float delay);
    void PerformSlideAnimation(float delay, std::function<void()> completion);
    void AfterCollect();
    void ResetScale();

    // Developer buttons.
    void CheatAdd();
    void CheatAdd10();
    void AutoComplete();
    void CheatReset();
    void FillData();
    void NameButtonSet();

    AUTHORED(AchievementCard, Name, Description, GemCounterText, AchievementProgressText, completeButtonText,
             containerImage, Collect, CompleteBtn, Tick, GemImageIcon, cheatButtons, fillRectTrans, lockedButton, stars,
             maxTiers, achievementIcon, BulletImage, canvasGroupComp, rectComponent)
    OPERATIONS(AchievementCard, CollectBUttonClicked, CheatAdd, CheatAdd10, AutoComplete, CheatReset, FillData)

private:
    const AchievementDataRaw* Entry() const;
    ACVar* Var() const;
    bool Tiered() const;
    bool Unlocked() const;
    void ShowCheats();
    void Reinit();
    bool showAtOnce = true;
};

} // namespace AchievementSystem
