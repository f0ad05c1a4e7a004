#include "game/store/conversion/ShortfallTryout.h"

#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/conversion/CurrencyShortfall.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

REGISTER(ShortfallTryout)

void ShortfallTryout::Buy() {
    Ref<ShortfallTryout> self(this);
    if (UI::CurrencyShortfall::Offer(*this, {coins, gems, bankNotes}, [self] {
            if (self) self->Buy();
        }))
        return;
    StoreReach::AddCoins(StoreReach::World(), -coins);
    StoreReach::AddGems(-gems);
    StoreReach::AddBankNotes(-bankNotes);
    DataProvider::instance->SaveGame(GameDataEnum::ECONOMY_DATA);
    if (status) status->SetText(LocalizationManager::GetTranslation(boughtKey, "Common_UI"));
}

void ShortfallTryout::OpenPopup(const std::string& name) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    for (const auto& popup : popups->AllPopups())
        if (popup->popupName() == name) return popups->ShowPopup(popup);
}
