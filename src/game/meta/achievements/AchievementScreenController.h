#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/scroll/ScrollRectPooler.h"
#include "game/meta/achievements/ACSaveData.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"
#include "game/ui/hub/ToastNotification.h"

#include <optional>
#include <string>

class Label;

namespace AchievementSystem {

class AchievementSystemManager;
class AchievementCard;

/// The place of one card in the list.
struct AchievementCardData {
    int index = 0;
    int rawDataIndex = 0;
    AchievementStatus status = AchievementStatus::None;
};

/// The achievement screen of the hub and of the world map: every achievement as a card in a pooled list, rewards
/// to collect first, then started ones by their share done, untouched ones, locked ones and finished ones last.
class AchievementScreenController : public Component {
public:
    bool isScreenInitDone = false;
    Ref<AchievementSystemManager> manager;
    Dict<std::string, std::string> lstOfDictIndex;
    Dict<std::string, std::string> lstOfDictRawDataIndex;
    Dict<std::string, float> _PercList; // NOLINT(bugprone-reserved-identifier): the design's name
    List<AchievementCardData> _achievementCardList;
    VFX::FlyVFXSettings gemVFX;
    List<Ref<Object>> tempCollect;
    List<Ref<Object>> tempTierCollect;
    Ref<Object> Parent;
    Ref<Label> gemText;
    Ref<Object> gemFlyTarget;
    List<Ref<Object>> cheatButtons;
    std::optional<AchievementIconData> achIconData;
    com::tarvo::qel::tools::ScrollRectPooler scrollPooler;
    int cardsToAnimateCount = 5;
    int lockItemIndex = 0;
    int onGoingSwipeTween = 0;

    void Close();
    void InitFillData();
    void OnScrollItemRefresh(int displayIndex, const Ref<RectTransform>& item);
    void GenerateAchievementCard(const AchievementCardData& data, bool showAtOnce, const Ref<AchievementCard>& card,
                                 int displayIndex);
    void PerformCardEnableAnim(int displayIndex, const Ref<AchievementCard>& card);
    void OnCompleteScreenInit();
    void EnableDisableScrollRect(bool on);
    void AchievementCardTweenStatus(bool started);
    int GetAchvLastIndex() const;
    int GetLockSlotIndex() const;
    void SwapTheDataSlots(int from, int to);
    void RefreshAchievementUIList(int displayIndex);
    void PlayFlyVFX(Vec3 origin);
    void OnGemsUpdatedCallback();
    void RegisterCoinEffectCallbacks();
    void UnRegisterCoinEffectCallbacks();
    void EnableAchievementCheats();
    static bool CheatsOn();
    void DebugLogAchievement(const std::string& text) const;
    void ResetAll() {}

    AUTHORED(AchievementScreenController, gemVFX, tempCollect, tempTierCollect, Parent, gemText, gemFlyTarget,
             cheatButtons, scrollPooler, cardsToAnimateCount)
    OPERATIONS(AchievementScreenController, Close)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool gemCallbacksOn = false;
};

} // namespace AchievementSystem
