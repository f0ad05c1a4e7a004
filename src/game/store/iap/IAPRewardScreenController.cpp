#include "game/store/iap/IAPRewardScreenController.h"

#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/RewardItem.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"

REGISTER(UI::IAPRewardScreenController)

namespace UI {

namespace {
using VFX::VFXPrefabType;

VFXPrefabType PowerUpTrail(POWERUP kind) {
    switch (kind) {
    case POWERUP::NA: return VFXPrefabType::GemWithTrail;
    case POWERUP::SUPERSHOES: return VFXPrefabType::SuperShoes;
    case POWERUP::TIPBOOST: return VFXPrefabType::TipBoost;
    case POWERUP::FOURARMS: return VFXPrefabType::FourArms;
    case POWERUP::TELEPORTATION: return VFXPrefabType::Teleportation;
    case POWERUP::COOKINGBOOST: return VFXPrefabType::CookingBoost;
    case POWERUP::NOBURN: return VFXPrefabType::NoBurn;
    case POWERUP::DRONEDELIVERY: return VFXPrefabType::DroneDelivery;
    case POWERUP::INSTANTCOOKING: return VFXPrefabType::InstantCooking;
    case POWERUP::COINDOUBLER: return VFXPrefabType::CoinDoubler;
    case POWERUP::LIVES: return VFXPrefabType::LivesWithTrail;
    default: return VFXPrefabType::GemWithTrail;
    }
}

VFXPrefabType BoosterTrail(BOOSTER kind) {
    switch (kind) {
    case BOOSTER::PAUSEPATIENCE: return VFXPrefabType::PausePatience;
    case BOOSTER::REFILLPATIENCE: return VFXPrefabType::RefillPatience;
    case BOOSTER::AUTOSERVECUSTOMERS: return VFXPrefabType::AutoServeCustomers;
    default: return VFXPrefabType::GemWithTrail;
    }
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

std::string IAPRewardScreenController::GetUnlimitedLifeRewardForTime(int seconds, const std::string& postfix) {
    if (seconds < 1) return {};
    int amount = seconds >= 3600 ? seconds / 3600 : seconds / 60;
    return ToText(amount) + " " + postfix;
}

List<RewardItemData> IAPRewardScreenController::GetNumberOfRewards(const GameRemoteData::IapSlot& slot,
                                                                   const std::string& gemIcon,
                                                                   List<VFXPrefabType>* trails) {
    List<RewardItemData> items;
    auto add = [&](RewardItemData item, VFXPrefabType trail) {
        items.Add(std::move(item));
        if (trails) trails->Add(trail);
    };
    add({gemIcon, ToText(slot.gemAmount), false}, VFXPrefabType::GemWithTrail);
    const auto& catalog = StoreReach::Powerups();
    for (const auto& entry : slot.bundlePowerUp) {
        if (entry.powerUpType != POWERUP::NA) {
            if (auto found = catalog.GetPowerup(entry.powerUpType))
                add({found->powerupIcon, ToText(entry.count), false}, PowerUpTrail(entry.powerUpType));
        } else if (entry.boosterType != BOOSTER::NA) {
            if (auto found = catalog.GetInGamePowerup(entry.boosterType))
                add({found->powerupIcon, ToText(entry.count), false}, BoosterTrail(entry.boosterType));
        }
    }
    if (slot.unlimitedLifeInSeconds >= 1)
        add({StoreReach::Sprites().GetNewRewardSprite(RewardFramework::RewardType::Infinite_Life, 0),
             GetUnlimitedLifeRewardForTime(slot.unlimitedLifeInSeconds, slot.unlimitedLifePostfix), true},
            VFXPrefabType::LivesWithTrail);
    return items;
}

void IAPRewardScreenController::OnEnable() {
    if (backgroundImage) backgroundImage->alpha = 0;
    Show(collectButton, false);
    Show(titleText, false);
    for (auto& slot : rewardsList)
        if (slot) slot->ObjectRef()->SetActive(false);
    if (coinHUDIcon) coinHUDIcon->SetSprite(StoreReach::Sprites().GetWorldCoinHUDImage());
}

void IAPRewardScreenController::SetLifeData(float revealTime) {
    int lives = 0;
    float next = 0, unlimitedLeft = 0;
    bool unlimited = false;
    StoreReach::Lives()->GetLifeStatus(lives, next, unlimited, unlimitedLeft);
    Show(unlimitedLifeIcon, unlimited);
    if (lifeText) lifeText->SetText(unlimited ? std::string() : ToText(lives));
    if (!lifeTimerText) return;
    auto timer = unlimited ? StoreReach::UnlimitedLives()->TimeInStrings(unlimitedLeft)
                           : TimerUtility::GetTimeWithoutSuffix(next);
    if (timer.empty()) timer = LocalizationManager::GetTranslation("Full", "Common_UI");
    GenericUtilities::ShowTextIncrementEffect(lifeTimerText, timer, revealTime, nullptr, {});
}

void IAPRewardScreenController::Init(const Ref<InAppTab>& card, const ProductItemData& icon,
                                     const GameRemoteData::IapSlot& slot, int gemsBefore,
                                     std::function<void()> onClose) {
    if (gemText) gemText->SetText(ToText(gemsBefore));
    if (coinText) coinText->SetText(ToText(StoreReach::Coins()));
    SetLifeData(0);
    purchaseItemData = slot;
    closeCallback = std::move(onClose);
    ++showing;
    Vec3 from = mainIconSkel ? mainIconSkel->object().transform().Position() : Vec3();
    Vec3 fromScale = Vec3::One();
    if (card && card->iconSkel && mainIconSkel) {
        from = card->iconSkel->object().transform().Position();
        fromScale = card->iconSkel->object().transform().localScale;
        card->iconSkel->object().SetActive(false);
    }
    if (mainIconSkel) {
        if (!icon.skelDataAsset.empty()) mainIconSkel->SetSprite(icon.skelDataAsset);
        mainIconSkel->object().SetActive(true);
    }
    StartRoutine(Sequence(from, fromScale, Vec3(icon.iconFinalScale.x, icon.iconFinalScale.y, 1)));
}

Routine IAPRewardScreenController::Sequence(Vec3 from, Vec3 fromScale, Vec3 toScale) {
    co_await WaitRealSeconds(initialwait);
    if (mainIconSkel && mainIconEnd) {
        auto icon = mainIconSkel->ObjectRef();
        icon->transform().SetPosition(from);
        icon->transform().localScale = fromScale;
        Vec3 to = mainIconEnd->transform().Position();
        float duration = std::clamp((to - from).Length() * speed / 10, 0.0f, 10.0f);
        Tween::Move(icon, to, duration).SetEase(Ease::Linear).SetUnscaled();
        Tween::Scale(icon, toScale, duration).SetEase(Ease::Linear).SetUnscaled();
        if (backgroundImage)
            Tween::Fade(Ref<Component>(backgroundImage), 1, backgroundFadeIndelay)
                .SetDelay(duration / 10)
                .SetUnscaled();
        co_await WaitRealSeconds(duration);
    } else if (backgroundImage) {
        backgroundImage->alpha = 1;
    }
    co_await WaitRealSeconds(afterReachwait);
    trailKinds.clear();
    rewardItemData = GetNumberOfRewards(purchaseItemData, gemIcon, &trailKinds);
    co_await WaitRealSeconds(_animatorDelay);
    for (int j = 0; j < rewardItemData.Count() && j < rewardsList.Count(); ++j) {
        const auto& item = rewardItemData[j];
        if (!rewardsList[j]) continue;
        rewardsList[j]->SetIconAndCount(item._rewardIcon,
                                        item._isUnlimitedLife ? item._rewardAmount : "x" + item._rewardAmount);
        rewardsList[j]->ObjectRef()->SetActive(true);
    }
    if (rewardAnimator) rewardAnimator->SetInteger("Count", rewardItemData.Count() - 1);
    Show(collectButton, true);
    Show(titleText, true);
}

VFX::FlyVFXSettings IAPRewardScreenController::TrailFor(VFXPrefabType kind) const {
    for (const auto& setting : vfxSettings)
        if (setting.flyVFXPrefabType == kind) return setting;
    for (const auto& setting : vfxSettings)
        if (setting.flyVFXPrefabType == VFXPrefabType::NoBurn) return setting;
    return {};
}

void IAPRewardScreenController::CollectButton() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    Show(collectButton, false);
    if (topHUD) Tween::AnchorPos(topHUD, {topHUD->anchoredPosition.x, 0}, hudTime).SetUnscaled();
    if (rewardItemData.Count() >= 2 && bottomHUD)
        Tween::AnchorPos(bottomHUD, {bottomHUD->anchoredPosition.x, 0}, hudTime).SetUnscaled();
    int flown = std::min(rewardItemData.Count(), rewardsList.Count());
    pendingTrails = flown;
    Ref<IAPRewardScreenController> self(this);
    for (int a = 0; a < flown; ++a) {
        auto trail = TrailFor(trailKinds[a]);
        if (!rewardsList[a] || !trail.destinationObj) {
            CheckAllTrailOver();
            continue;
        }
        trail.originPos = rewardsList[a]->object().transform().Position();
        trail.destinationPos = trail.destinationObj->transform().Position();
        trail.callback = [self] {
            if (self) self->CheckAllTrailOver();
        };
        trail.CalcPath();
        StoreReach::Fly(trail, true);
    }
    if (flown == 0) ResetAndClose();
}

void IAPRewardScreenController::CheckAllTrailOver() {
    if (pendingTrails <= 0) return;
    if (--pendingTrails > 0) return;
    Ref<IAPRewardScreenController> self(this);
    if (gemText)
        GenericUtilities::ShowIncrementEffect(gemText, StoreReach::Gems(), 0.6f, true, [self, shown = showing] {
            if (self && self->showing == shown) self->StartRoutine(self->CloseRoutine());
        });
    else
        StartRoutine(CloseRoutine());
    if (coinText) GenericUtilities::ShowIncrementEffect(coinText, StoreReach::Coins(), 0.6f, false);
    SetLifeData(0);
}

Routine IAPRewardScreenController::CloseRoutine() {
    co_await WaitRealSeconds(screenCloseDelay);
    if (topHUD) Tween::AnchorPos(topHUD, {topHUD->anchoredPosition.x, topHUD->Size().y}, hudTime).SetUnscaled();
    if (bottomHUD)
        Tween::AnchorPos(bottomHUD, {bottomHUD->anchoredPosition.x, -bottomHUD->Size().y}, hudTime).SetUnscaled();
    co_await WaitRealSeconds(hudTime);
    ResetAndClose();
}

void IAPRewardScreenController::PutAway() {
    if (mainIconSkel) mainIconSkel->object().SetActive(false);
    if (rewardAnimator) rewardAnimator->SetInteger("Count", -1);
    for (auto& slot : rewardsList)
        if (slot) slot->ObjectRef()->SetActive(false);
}

void IAPRewardScreenController::ResetAndClose() {
    PutAway();
    if (auto close = std::move(closeCallback)) close();
}

void IAPRewardScreenController::Abandon() {
    ++showing;
    pendingTrails = 0;
    closeCallback = nullptr;
    PutAway();
}

} // namespace UI
