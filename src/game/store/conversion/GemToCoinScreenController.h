#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class Button;
class Label;
class Image;

namespace UI {

class CoinToGemData;

/// The conversion popup: offers to turn gems into exactly the missing coins (or bank notes) at the table's price,
/// converts on the buy button and tells the buying screen through the popup flow's `gemToCoinCallback`; when even
/// the gems are short it opens the gem store over itself.
class GemToCoinScreenController : public Component {
public:
    Ref<Button> buyButton;
    Ref<Label> missingCoinText, currentCoinText, gemCostText;
    Ref<Label> titleCoinsTextLocalize, purchaseForCoinsLocalize, notEnoughCoinsRibbonLocalize;
    std::string notEnoughCoins_Key, NotEnoughBankNotes_Key, purchaseForCoins_Key, purchaseForBankNotes_Key,
        titleCoinsRibbon_Key, titleBankNotesRibbon_Key;
    List<Ref<Image>> coinIcons;
    List<Ref<Image>> notesIcons;

    Shared<CoinToGemData> _coinToGemData;
    int actualGemsNeeded = 0;

    void ProceedConversion();
    void Proceed(int coinsToConvert, int gemsToConvert);
    void ShowIAP();
    void EnableBuyButton();
    void OnInAppPopupComplete();
    void SetTextAccordingToConversionCurrency(const std::string& titleKey, const std::string& purchaseFor,
                                              const std::string& notEnoughText);
    void SetIconAccordingToConversionCurrency(bool isCoinCurrency);

    AUTHORED(GemToCoinScreenController, buyButton, missingCoinText, currentCoinText, gemCostText,
             titleCoinsTextLocalize, purchaseForCoinsLocalize, notEnoughCoinsRibbonLocalize, notEnoughCoins_Key,
             NotEnoughBankNotes_Key, purchaseForCoins_Key, purchaseForBankNotes_Key, titleCoinsRibbon_Key,
             titleBankNotesRibbon_Key, coinIcons, notesIcons)
    OPERATIONS(GemToCoinScreenController, ProceedConversion, EnableBuyButton)

protected:
    void OnEnable() override;

private:
    void SetInteractable(bool on);
};

} // namespace UI
