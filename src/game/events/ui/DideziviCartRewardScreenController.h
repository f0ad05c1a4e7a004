#pragma once
#include "base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/core/foundation/views/UIWidgets.h"
#include "game/events/EventSchedule.h"
#include "game/store/iap/ProductData.h"
#include "game/ui/framework/presentation/vfx/FlyVFXSettings.h"

#include <optional>
#include <string>

class Image;
class Label;

/// A reward screen of the pass event: the player's header (picture, background, name, coins, gems, lives and
/// the refill timer), the pass price with its struck-through price and discount, and flights of gems, coins and
/// bank notes from one point into the header. The screen's scene places it and starts the flights.
class DideziviCartRewardScreenController : public Component {
public:
    Ref<Image> playerProfileImage, playerBackgroundImage;
    Ref<Label> playerNameText, goldText, gemText, lifeText, lifeTimerText;
    Pantrova::EventSystem::KeyDetails keyDetails;
    std::optional<iap::ProductData> passIAPCostData, passIAPSlashCostData;
    Ref<Label> keyPrice, keySlashPrice;
    Ref<Tarvo::MVVM::UIBadgeView> DiscountBadgeRewardScreen;
    Ref<Image> currencyIcon;
    Ref<Image> vfxOriginPoint;
    VFX::FlyVFXSettings gemVfxSetting, coinVfxSetting, bankNotesVfxSetting;
    std::string loadAsset;

    void FlyGemVFX();
    void FlyCoinVFX();
    void flyBankNotes();
    void LifeUpdate(const std::string& lives, const std::string& timer, bool unlimited,
                    const std::string& unlimitedTimer);
    void OnGemVFXEnd();
    void OnCoinVFXEnd();
    void OnGemsUpdatedCallback();
    void OnCoinsUpdatedCallback();

    AUTHORED(DideziviCartRewardScreenController, playerProfileImage, playerBackgroundImage, playerNameText, goldText,
             gemText, lifeText, lifeTimerText, keyPrice, keySlashPrice, DiscountBadgeRewardScreen, currencyIcon,
             vfxOriginPoint, gemVfxSetting, coinVfxSetting, bankNotesVfxSetting)
    OPERATIONS(DideziviCartRewardScreenController, FlyGemVFX, FlyCoinVFX, flyBankNotes)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitFillData();
    void SetAvatarBg();
    void Fly(VFX::FlyVFXSettings& setting, void (DideziviCartRewardScreenController::*onEnd)());
    bool gemsFollowed = false, coinsFollowed = false;
};
