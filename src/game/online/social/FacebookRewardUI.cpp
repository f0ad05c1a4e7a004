/*
 * Runs the reward popup from showing to payout. OnEnable reads the reward from the popup's
 * parameters and ShowReward lays it out, keeping what will be granted in socialRewardType and
 * rAmount. The collect button calls SaveRewardData, which plays the currency flight and then
 * SetDataAndSave, or goes there directly when no flight can be played. SetDataAndSave grants,
 * counts the balance up and closes the popup. Grant is static and needs no popup, only the data
 * provider.
 */
#include "game/online/social/FacebookRewardUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/FacebookRewardHandler.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"

#include <any>

namespace FacebookLoginSystem {

REGISTER(FacebookRewardUI)

using com::tarvo::qel::server::core::CloudSaveController;

namespace {

// Picks the text by the last login; any kind other than Google and Apple gets the Facebook one.
const char* SourceKey(FacebookRewardUI::LoginType login) {
    switch (login) {
    case FacebookRewardUI::LoginType::Google: return "Login_GoogleSuccess_PopUp_Info_qel";
    case FacebookRewardUI::LoginType::Apple: return "Login_AppleSuccess_PopUp_Info_qel";
    default: return "Login_FBSuccess_PopUp_Info_qel";
    }
}

} // namespace

void FacebookRewardUI::OnEnable() {
    // Collecting turns the button off, so each new showing has to turn it on again.
    if (rewardButton) rewardButton->interactable = true;
    auto ui = ObjectRef()->GetComponent<Kelvane::Popup::PopupUI>();
    if (!ui || !ui->popupParamsData || ui->popupParamsData->empty()) return;
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing;
    // the reward is then not laid out.
    if (const auto* setup = std::any_cast<Shared<SocialRewardSetup>>(&ui->popupParamsData->front()); setup && *setup)
        ShowReward((*setup)->type, (*setup)->image, (*setup)->amount);
    if (auto main = FacebookMain::Instance; main && main->facebookRewardHandler)
        main->facebookRewardHandler->facebookRewardUI = Ref<FacebookRewardUI>(this);
}

// Keeps two versions of the reward: the parameters are what is shown, the two fields are what is
// granted. They differ only for an amount of 0. With Coins and 0, the label reads 0 beside the
// coin picture, while the gem counter is on show and collecting pays 3 gems.
void FacebookRewardUI::ShowReward(SocialRewardType type, const std::string& image, int amount) {
    socialRewardType = type;
    rAmount = amount;
    // The remote amount and picture stay on show; the grant of 0 is 3 gems.
    if (amount == 0) {
        socialRewardType = SocialRewardType::Gems;
        rAmount = 3;
    }
    if (rewardSourceText)
        rewardSourceText->SetText(
            LocalizationManager::GetTranslation(SourceKey(CloudSaveController::LastLoginType()), "Common_UI"));
    auto& provider = *DataProvider::instance;
    const int world = provider.worldNumber();
    // These are the balances before the grant; the increment effect later raises the matching
    // counter from here.
    if (gemText) gemText->SetText(std::to_string(provider.economy->GetGems()));
    if (coinsText) coinsText->SetText(std::to_string(provider.GetCurrency(world)));
    if (bankNotesText) bankNotesText->SetText(std::to_string(provider.economy->GetWorldBankNotes()));
    if (rewardAmount) rewardAmount->SetText(std::to_string(amount));
    if (rewardImage) rewardImage->sprite = image;
    Color tint = gemColor;
    // The tint follows the shown type, not the granted one. Coins are gold in world number 0 and
    // silver in the others.
    if (type == SocialRewardType::Coins)
        tint = world == 0 ? goldcolor : silverColor;
    else if (type == SocialRewardType::BankNotes)
        tint = banknotesColor;
    if (vfxRays) vfxRays->color = tint;
    if (vfxGlow) vfxGlow->color = tint;
    // The counter on show follows the granted type, since that is the balance about to rise.
    if (gemsHud) gemsHud->SetActive(socialRewardType == SocialRewardType::Gems);
    if (coinsHud) coinsHud->SetActive(socialRewardType == SocialRewardType::Coins);
    if (banknotesHud) banknotesHud->SetActive(socialRewardType == SocialRewardType::BankNotes);
    // The coin sprite differs by world, so the counter takes over the picture of the reward.
    if (socialRewardType == SocialRewardType::Coins && coinsHudIcon) coinsHudIcon->sprite = image;
    if (gemVfx) gemVfx->SetActive(true);
}

void FacebookRewardUI::SaveRewardData() {
    // The button's own state is the guard against a second grant: the first tap clears it before
    // anything else starts, and a repeated call ends here.
    if (!rewardButton || !rewardButton->interactable) return;
    rewardButton->interactable = false;
    // Chosen by the granted type, so a remote amount of 0 flies gems whatever type was shown. The
    // reference lets the positions and callback below be written into the component's own
    // settings.
    auto& settings = socialRewardType == SocialRewardType::Coins       ? goldVfxSetting
                     : socialRewardType == SocialRewardType::BankNotes ? bankNotesVfxSetting
                                                                       : gemVfxSetting;
    auto self = Ref<FacebookRewardUI>(this);
    // The flight is only decoration: if the manager, the start label, the destination or the
    // effect type is missing, the reward is paid at once.
    if (!VFX::FlyVFXManager::instance || !rewardAmount || !settings.destinationObj ||
        settings.flyVFXPrefabType == VFX::VFXPrefabType::None) {
        SetDataAndSave();
        return;
    }
    // Both ends are read at the tap, so they match where the label and counter stand at that
    // moment.
    settings.originPos = rewardAmount->ObjectRef()->transform().Position();
    settings.destinationPos = settings.destinationObj->transform().Position();
    // The payout waits for the flight to call back. If the popup is gone by then, nothing is
    // granted and the player's flag stays unset, so the reward remains due.
    settings.callback = [self] {
        if (self) self->SetDataAndSave();
    };
    settings.CalcPath().Play(true);
}

void FacebookRewardUI::Grant(SocialRewardType type, int amount, LoginType login) {
    auto& provider = *DataProvider::instance;
    // ShowReward has already turned 0 into 3 gems for the popup; the rule is repeated because
    // Grant can also be called without one. All that follows, analytics included, uses the
    // replaced values: Coins with 0 is reported as 3 gems.
    if (amount == 0) {
        type = SocialRewardType::Gems;
        amount = 3;
    }
    // The sourced report goes out just before the grant, so that its balances are the ones around it.
    if (amount >= 1) {
        // Names the login as the source; kinds other than Google and Apple count as Facebook, as
        // in the event at the end.
        const std::string id = login == LoginType::Google  ? "Gpgs_Login"
                               : login == LoginType::Apple ? "Apple_Login"
                                                           : "Facebook_Login";
        switch (type) {
        case SocialRewardType::Coins:
            AnalyticsMediator::Fire_Coin_Sourced(amount, "login_reward", "type_reward", id);
            break;
        case SocialRewardType::BankNotes:
            AnalyticsMediator::Fire_BankNotes_Sourced(amount, "login_reward", "type_reward", id);
            break;
        default: AnalyticsMediator::Fire_Gem_Sourced(amount, "login_reward", "type_reward", id); break;
        }
    }
    switch (type) {
    // Coins belong to a world, so they go to the one the player is in now.
    case SocialRewardType::Coins: provider.economy->AddCurrency(provider.worldNumber(), amount); break;
    case SocialRewardType::BankNotes: provider.economy->AddBankNotes(amount); break;
    default: provider.economy->AddGems(amount); break;
    }
    // The flag goes into the same save as the balance, so a collected reward is never saved without it.
    provider.GetPlayerData()->FBLoginRewardGiven = true;
    provider.SaveAllGame();
    CloudSaveController::SendGameDataToCloud(false);
    const std::string rewardType(UpperName(type));
    // Reported after the save, with the type and amount really granted.
    if (login == LoginType::Google)
        AnalyticsMediator::GoogleLoginRewardReceivedEvent(rewardType, amount);
    else if (login == LoginType::Apple)
        AnalyticsMediator::AppleLoginRewardReceivedEvent(rewardType, amount);
    else
        AnalyticsMediator::FacebookLoginRewardReceivedEvent(rewardType, amount);
}

// Maps types the way Grant does, with gems as the default, so the counter that rises is the one
// that was paid into. The result may be an unset reference.
Ref<Label> FacebookRewardUI::CounterOf(SocialRewardType type) const {
    switch (type) {
    case SocialRewardType::Coins: return coinsText;
    case SocialRewardType::BankNotes: return bankNotesText;
    default: return gemText;
    }
}

void FacebookRewardUI::SetDataAndSave() {
    auto& provider = *DataProvider::instance;
    // The grant comes first, so the balance read next already includes it: 10 gems plus a grant of
    // 3 make the counter run to 13.
    Grant(socialRewardType, rAmount, CloudSaveController::LastLoginType());
    const int balance = socialRewardType == SocialRewardType::Coins       ? provider.GetCurrency(provider.worldNumber())
                        : socialRewardType == SocialRewardType::BankNotes ? provider.economy->GetWorldBankNotes()
                                                                          : provider.economy->GetGems();
    // Holds a reference instead of a bare pointer, because the effect may finish after the popup
    // has been destroyed.
    auto close = [self = Ref<FacebookRewardUI>(this)] {
        if (!self) return;
        if (auto ui = self->ObjectRef()->GetComponent<Kelvane::Popup::PopupUI>()) ui->CancelPopUp();
    };
    // With a counter, closing is left to the end of the effect; without one, the popup closes
    // right away, so it can't stay open with a dead button.
    if (auto counter = CounterOf(socialRewardType))
        GenericUtilities::ShowIncrementEffect(counter, balance, 0.5f, true, close);
    else
        close();
}

} // namespace FacebookLoginSystem
