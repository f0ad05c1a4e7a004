#include "game/store/conversion/GemToCoinScreenController.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/conversion/CoinToGemData.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(UI::GemToCoinScreenController)

namespace UI {

namespace {
std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}
} // namespace

void GemToCoinScreenController::SetInteractable(bool on) {
    if (buyButton) buyButton->interactable = on;
}

void GemToCoinScreenController::OnEnable() {
    SetInteractable(true);
    _coinToGemData = CoinToGemData::handOver;
    if (!_coinToGemData) return;
    bool coins = CoinToGemData::ForCoins();
    if (missingCoinText) missingCoinText->SetText(ToText(_coinToGemData->missingGold));
    if (currentCoinText) currentCoinText->SetText(ToText(coins ? StoreReach::Coins() : StoreReach::BankNotes()));
    if (coins)
        SetTextAccordingToConversionCurrency(titleCoinsRibbon_Key, purchaseForCoins_Key, notEnoughCoins_Key);
    else
        SetTextAccordingToConversionCurrency(titleBankNotesRibbon_Key, purchaseForBankNotes_Key,
                                             NotEnoughBankNotes_Key);
    SetIconAccordingToConversionCurrency(coins);
    actualGemsNeeded = _coinToGemData->GemsToConvert() + _coinToGemData->gemCost;
    if (gemCostText) gemCostText->SetText(ToText(actualGemsNeeded) + " ?");
}

void GemToCoinScreenController::SetTextAccordingToConversionCurrency(const std::string& titleKey,
                                                                     const std::string& purchaseFor,
                                                                     const std::string& notEnoughText) {
    if (titleCoinsTextLocalize) titleCoinsTextLocalize->SetText(Translate(notEnoughText));
    if (purchaseForCoinsLocalize) purchaseForCoinsLocalize->SetText(Translate(purchaseFor));
    if (notEnoughCoinsRibbonLocalize) notEnoughCoinsRibbonLocalize->SetText(Translate(titleKey));
}

void GemToCoinScreenController::SetIconAccordingToConversionCurrency(bool isCoinCurrency) {
    for (auto* list : {&coinIcons, &notesIcons})
        for (auto& image : *list)
            if (image) image->object().SetActive(false);
    const auto& sprites = StoreReach::Sprites();
    std::string small = isCoinCurrency ? sprites.GetWorldCoinHUDImage() : sprites.BankNotesSprite;
    std::string big = isCoinCurrency ? sprites.GetWorldCoinRewardImage() : sprites.bankNotesStackSprite;
    auto& chosen = isCoinCurrency ? coinIcons : notesIcons;
    for (int i = 0; i < chosen.Count(); ++i) {
        if (!chosen[i]) continue;
        chosen[i]->SetSprite(i == chosen.Count() - 1 ? big : small);
        chosen[i]->object().SetActive(true);
    }
}

void GemToCoinScreenController::ProceedConversion() {
    SetInteractable(false);
    Invoke("EnableBuyButton", 1);
    if (!_coinToGemData) return;
    // A table without points has no price: nothing is taken and nothing given.
    if (!_coinToGemData->IsPriced()) {
        QelDebug::LogError("The conversion has no price table; nothing is converted");
        return;
    }
    int gems = _coinToGemData->GemsToConvert();
    if (StoreReach::Gems() < actualGemsNeeded)
        ShowIAP();
    else
        Proceed(_coinToGemData->missingGold, gems);
}

void GemToCoinScreenController::Proceed(int coinsToConvert, int gemsToConvert) {
    auto flow = VxScreenFlow::_sMyscreenFlow;
    std::string screen = flow ? std::string(EnumName(flow->currentActiveScreen)) : std::string();
    bool coins = CoinToGemData::ForCoins();
    // The conversion pays for the purchase that waited for it, which the callback makes: both reach the disk as one.
    DataProvider::HeldSaves held(*DataProvider::instance);
    if (coins)
        StoreReach::AddCoins(StoreReach::World(), coinsToConvert);
    else
        StoreReach::AddBankNotes(coinsToConvert);
    StoreReach::AddGems(-gemsToConvert);
    if (coins) {
        AnalyticsMediator::Fire_Gem_Sinked(gemsToConvert, "gem_to_coin", "type_conversion", "shop_buy");
        AnalyticsMediator::Fire_Currency_Conversion_Event(gemsToConvert, coinsToConvert, screen);
    } else {
        AnalyticsMediator::Fire_Gem_Sinked(gemsToConvert, "gem_to_banknotes", "type_conversion", "shop_buy");
        AnalyticsMediator::Fire_Bank_Notes_Conversion_Event(gemsToConvert, coinsToConvert, screen);
    }
    DataProvider::instance->SaveGame(GameDataEnum::ECONOMY_DATA);
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->gemToCoinCallback(true);
}

void GemToCoinScreenController::ShowIAP() {
    AnalyticsMediator::Fire_IAP_Shop_NotEnoughGems();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    if (!StoreReach::InternetAvailable()) {
        popups->_globalPopups->ShowNoInternetPopup();
        return;
    }
    Ref<GemToCoinScreenController> self(this);
    popups->_globalPopups->ShowIapPopup(*this, [self] {
        if (self) self->OnInAppPopupComplete();
    });
}

void GemToCoinScreenController::EnableBuyButton() {
    SetInteractable(true);
}

void GemToCoinScreenController::OnInAppPopupComplete() {
    SetInteractable(true);
}

} // namespace UI
