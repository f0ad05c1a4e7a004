/*
 * Fills a reward screen with the player's profile, balances and pass price, and flies gems, coins
 * and bank notes from a common origin to their targets. Enabling the screen subscribes to life
 * updates and fills the labels once. The gem and coin labels start to follow later balance changes
 * only after their first flight has ended. Disabling the screen undoes the subscriptions that were
 * made, which gemsFollowed and coinsFollowed keep track of.
 */
#include "game/events/ui/DideziviCartRewardScreenController.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/avatar/screens/AvatarBGApplier.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/events/ui/UIEventPassPopups.h"
#include "game/store/iap/IapService.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"

REGISTER(DideziviCartRewardScreenController)

namespace {

// Gives an empty reference when there is no timer manager, so callers test the result before use.
Ref<LifeManager> Lives() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<LifeManager>() : Ref<LifeManager>();
}

void Show(const Ref<Label>& label, int value) {
    if (label) label->SetText(ToText(value));
}

} // namespace

void DideziviCartRewardScreenController::OnEnable() {
    if (auto lives = Lives())
        lives->RegisterLifeUpdate(LifeManager::LifeUpdate(this, &DideziviCartRewardScreenController::LifeUpdate));
    InitFillData();
}

void DideziviCartRewardScreenController::OnDisable() {
    // The delegate is built anew from the same object and method as in OnEnable; the two have to
    // stay in step for the removal to match.
    if (auto lives = Lives())
        lives->UnRegisterLifeUpdate(LifeManager::LifeUpdate(this, &DideziviCartRewardScreenController::LifeUpdate));
    if (auto facade = DataProvider::instance.TryGet()) {
        // The balance callbacks exist only if a flight ended while the screen was enabled, hence
        // the flags.
        if (gemsFollowed)
            facade->UnregisterGemsUpdatedCallback({this, &DideziviCartRewardScreenController::OnGemsUpdatedCallback});
        if (coinsFollowed)
            facade->UnregisterCoinUpdatedCallback({this, &DideziviCartRewardScreenController::OnCoinsUpdatedCallback});
    }
    // Cleared even when the data provider is gone, so that the next flight after enabling
    // registers again.
    gemsFollowed = coinsFollowed = false;
}

// The profile and balances are filled first and do not depend on the event. The price part comes
// last and is skipped when the current event is not a pass event or has no current key; keyDetails
// and the two product records then keep their earlier values.
void DideziviCartRewardScreenController::InitFillData() {
    auto& sprites = GameLink::GetCommonSpriteDirectory();
    if (auto link = GameLink::instance.TryGet()) {
        if (auto player = link->GetPlayerData()) {
            if (playerProfileImage) playerProfileImage->SetSprite(sprites.GetProfileImageSprite(player->playerGender));
            if (playerNameText) playerNameText->SetText(player->playerName);
        }
        Show(goldText, link->GetCoin());
        Show(gemText, link->GetGem());
        Show(lifeText, link->GetLife(EventManager::CurrentEvent));
    }
    if (currencyIcon) currencyIcon->SetSprite(sprites.GetWorldCoinHUDImage());
    SetAvatarBg();
    if (!EventManager::CurrentEventProgression().As<Pantrova::EventSystem::DideziviEventProgression>()) {
        QelDebug::LogError("[EVENT] carnival event progression is coming as null");
        return;
    }
    auto key = Pantrova::EventSystem::EventPass::CurrentKey();
    if (!key) return;
    // The screen keeps its own copy, and the price display and both product lookups below read
    // from it.
    keyDetails = *key;
    Pantrova::EventSystem::EventPass::ShowPrice(keyDetails, keyPrice, keySlashPrice, DiscountBadgeRewardScreen);
    passIAPCostData = iap::IapService::GetProductDataById(keyDetails.KeyProductID);
    passIAPSlashCostData = iap::IapService::GetProductDataById(keyDetails.KeyProductSlashID);
}

void DideziviCartRewardScreenController::SetAvatarBg() {
    // The chosen background, if any; without one the image keeps its own.
    loadAsset = Customization::View::Layout::AvatarBGApplier::ApplyStoredBackground(playerBackgroundImage);
}

// Only the timer text is used; the life count in lifeText stays as InitFillData set it.
void DideziviCartRewardScreenController::LifeUpdate(const std::string&, const std::string& timer, bool,
                                                    const std::string&) {
    if (lifeTimerText) lifeTimerText->SetText(timer);
}

// Starts one flight towards the setting's destination object. Without an origin or a destination
// it returns early, and `onEnd` is not called either, so the label is neither counted up nor
// followed from then on.
void DideziviCartRewardScreenController::Fly(VFX::FlyVFXSettings& setting,
                                             void (DideziviCartRewardScreenController::*onEnd)()) {
    if (!vfxOriginPoint || !setting.destinationObj) return;
    // Both positions are read at each start, since the objects may have moved, and are set before
    // CalcPath so that the path can use them.
    setting.originPos = vfxOriginPoint->ObjectRef()->transform().Position();
    setting.destinationPos = setting.destinationObj->transform().Position();
    setting.CalcPath();
    // The flight can end after the screen is gone, so the callback holds a reference and tests it
    // before calling the member.
    Ref<DideziviCartRewardScreenController> self(this);
    // Assigned on each start, with an empty function when there is no handler, so no callback of
    // an earlier flight is left in the reused setting.
    setting.callback = onEnd ? std::function<void()>([self, onEnd] {
        if (self) ((*self).*onEnd)();
    })
                             : std::function<void()>();
    setting.Play(false);
}

void DideziviCartRewardScreenController::FlyGemVFX() {
    Fly(gemVfxSetting, &DideziviCartRewardScreenController::OnGemVFXEnd);
}

void DideziviCartRewardScreenController::FlyCoinVFX() {
    Fly(coinVfxSetting, &DideziviCartRewardScreenController::OnCoinVFXEnd);
}

// No end handler is passed, so the landing changes no label and starts no subscription.
void DideziviCartRewardScreenController::flyBankNotes() {
    Fly(bankNotesVfxSetting, nullptr);
}

// Counts the gem label up to the balance once the gems have landed. Following the balance starts
// here and not in OnEnable; otherwise the label could change before the gems arrive.
void DideziviCartRewardScreenController::OnGemVFXEnd() {
    auto facade = DataProvider::instance.TryGet();
    if (!facade) return;
    if (gemText) GenericUtilities::ShowIncrementEffect(gemText, facade->economy->GetGems(), 1, false);
    // A second flight while the screen is open must not register the callback twice, as OnDisable
    // removes it once.
    if (!gemsFollowed) {
        facade->RegisterGemsUpdatedCallback({this, &DideziviCartRewardScreenController::OnGemsUpdatedCallback});
        gemsFollowed = true;
    }
}

// Works as OnGemVFXEnd does, but with the coins of the data provider's current world number, since
// coins are counted per world.
void DideziviCartRewardScreenController::OnCoinVFXEnd() {
    auto facade = DataProvider::instance.TryGet();
    if (!facade) return;
    if (goldText)
        GenericUtilities::ShowIncrementEffect(goldText, facade->economy->GetWorldCoins(facade->worldNumber()), 1,
                                              false);
    if (!coinsFollowed) {
        facade->RegisterCoinUpdatedCallback({this, &DideziviCartRewardScreenController::OnCoinsUpdatedCallback});
        coinsFollowed = true;
    }
}

// Runs for balance changes after the first gem flight and reads the new total itself, as the
// callback brings no value.
void DideziviCartRewardScreenController::OnGemsUpdatedCallback() {
    if (auto link = GameLink::instance.TryGet(); link && gemText)
        GenericUtilities::ShowIncrementEffect(gemText, link->GetGem(), 0.5f, false);
}

void DideziviCartRewardScreenController::OnCoinsUpdatedCallback() {
    if (auto link = GameLink::instance.TryGet(); link && goldText)
        GenericUtilities::ShowIncrementEffect(goldText, link->GetCoin(), 0.5f, false);
}
