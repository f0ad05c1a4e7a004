#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RStoreRecords.h"
#include "game/store/iap/StoreCards.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <functional>
#include <string>

class Label;
class Image;
class Animator;
class CanvasGroup;
class RectTransform;

namespace UI {

/// One item the purchase reward screen shows.
struct RewardItemData {
    std::string _rewardIcon;
    std::string _rewardAmount;
    bool _isUnlimitedLife = false;
    RECORD(RewardItemData, _rewardIcon, _rewardAmount, _isUnlimitedLife)
};

/// The celebration of a bought store slot, over the store: the pack's icon flies from its card to the middle, the
/// background darkens, the granted items appear in a row, and collect flies each item to its counter, counts the
/// counters up and hands back to the store. The grant happened before; this only shows it.
class IAPRewardScreenController : public Component {
public:
    List<RewardItemData> rewardItemData;
    Ref<CanvasGroup> backgroundImage;
    Ref<Image> mainIconSkel;
    Ref<Object> mainIconEnd;
    GameRemoteData::IapSlot purchaseItemData;
    Ref<Image> coinHUDIcon;
    std::string gemIcon;
    Ref<Object> collectButton, titleText, unlimitedLifeIcon;
    float hudTime = 0.5f, backgroundFadeIndelay = 0.5f, screenCloseDelay = 0.5f, initialwait = 0.5f,
          afterReachwait = 0.5f, _animatorDelay = 0.2f;
    /// Seconds of the pack icon's flight per ten units of its way; the store's units are pixels of the canvas.
    float speed = 0.01f;
    Ref<RectTransform> topHUD, bottomHUD;
    List<VFX::FlyVFXSettings> vfxSettings;
    List<VFX::FlyVFXSettings> currentPendingVfx;
    Ref<Label> gemText, coinText, lifeText, lifeTimerText;
    List<Ref<PowerUpInApp>> rewardsList;
    Ref<Animator> rewardAnimator;
    std::function<void()> closeCallback;

    void Init(const Ref<InAppTab>& card, const ProductItemData& icon, const GameRemoteData::IapSlot& slot,
              int gemsBefore, std::function<void()> onClose);
    void CollectButton();
    void SetLifeData(float revealTime);
    void ResetAndClose();
    /// Ends a celebration the store was left during: nothing more of it plays, the screen is put away as collect
    /// leaves it, and nothing is handed back to the store.
    void Abandon();
    /// The items of a slot in showing order: gems, each power-up or booster the catalog knows, unlimited life.
    static List<RewardItemData> GetNumberOfRewards(const GameRemoteData::IapSlot& slot, const std::string& gemIcon,
                                                   List<VFX::VFXPrefabType>* trails = nullptr);
    static std::string GetUnlimitedLifeRewardForTime(int seconds, const std::string& postfix);

    AUTHORED(IAPRewardScreenController, backgroundImage, mainIconSkel, mainIconEnd, coinHUDIcon, gemIcon, collectButton,
             titleText, unlimitedLifeIcon, hudTime, backgroundFadeIndelay, screenCloseDelay, initialwait,
             afterReachwait, _animatorDelay, speed, topHUD, bottomHUD, vfxSettings, gemText, coinText, lifeText,
             lifeTimerText, rewardsList, rewardAnimator)
    OPERATIONS(IAPRewardScreenController, CollectButton)

protected:
    void OnEnable() override;

private:
    Routine Sequence(Vec3 from, Vec3 fromScale, Vec3 toScale);
    Routine CloseRoutine();
    void CheckAllTrailOver();
    VFX::FlyVFXSettings TrailFor(VFX::VFXPrefabType kind) const;
    void PutAway();
    int pendingTrails = 0;
    // Counts celebrations, so that the end of one that was abandoned finds a later one, or none, and does nothing.
    int showing = 0;
    List<VFX::VFXPrefabType> trailKinds;
};

} // namespace UI
