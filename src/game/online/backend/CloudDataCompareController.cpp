#include "game/online/backend/CloudDataCompareController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/store/common/PlayerReach.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/SmallPopups.h"
#include "game/ui/framework/popups/VxPopupFlow.h"

namespace com::tarvo::qel::server::core {

REGISTER(CloudDataCompareController)

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string CoinImage(int world) {
    const auto all = StoreReach::Sprites().GetAllCoinImage();
    return world >= 0 && world < static_cast<int>(all.size()) ? all[static_cast<size_t>(world)] : std::string();
}

} // namespace

void CloudDataCompareController::OnEnable() {
    FillLocal();
    FillCloud();
}

void CloudDataCompareController::FillLocal() {
    auto& provider = *DataProvider::instance;
    const int world = provider.worldNumber();
    SetText(localuserName, provider.GetPlayerData() ? provider.GetPlayerData()->playerName : "");
    SetText(localgemValue, std::to_string(provider.economy->GetGems()));
    SetText(localBankNotesValue, std::to_string(provider.economy->GetWorldBankNotes()));
    SetText(locallevelCompleted, std::to_string(provider.GetTotalLevelsPlayed()));
    SetText(localCoinsValue, std::to_string(provider.GetCurrency(world)));
    if (localCoinsImage) localCoinsImage->sprite = CoinImage(world);
    // TODO(avatar): dress the local preview from the save's "pc_avatarData" and "pc_avatarColorData"; until the
    // avatar preview exists its loader stays.
    if (localCustomisationLoader) localCustomisationLoader->SetActive(true);
}

void CloudDataCompareController::FillCloud() {
    auto copy = CloudSaveDataProvider::Instance;
    if (!copy || !copy->HasData()) return;
    const int world = copy->GetHighestCuisine().world;
    SetText(clouduserName, copy->GetPlayerName());
    SetText(cloudgemValue, std::to_string(copy->GetGems()));
    SetText(cloudBankNotesValue, std::to_string(copy->GetBankNotes()));
    SetText(cloudlevelCompleted, std::to_string(copy->GetTotalLevelsPlayed()));
    SetText(cloudCoinsValue, std::to_string(copy->GetWorldCoins(world)));
    if (cloudCoinsImage) cloudCoinsImage->sprite = CoinImage(world);
    SetText(cloudlastTimeActive, copy->GetTimestamp());
    // TODO(avatar): dress the cloud preview from the copy's avatar preferences; until then its loader stays.
    if (cloudCustomisationLoader) cloudCustomisationLoader->SetActive(true);
}

void CloudDataCompareController::ChooseLocal() {
    CloudDataCompare::SendChoiceAnalytics("Local");
    Confirm(true);
}

void CloudDataCompareController::ChooseCloud() {
    CloudDataCompare::SendChoiceAnalytics("Cloud");
    Confirm(false);
}

void CloudDataCompareController::GiveReward() {
    Confirm(true);
}

void CloudDataCompareController::Confirm(bool local) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups) return;
    popups->ShowPopup(popups->cloudDataConflictConfirmationPopup);
    StartRoutine(BindConfirmation(local));
}

// The confirmation opens in a later frame; its confirm then hides this popup, and the chosen save wins once the
// popup has gone.
Routine CloudDataCompareController::BindConfirmation(bool local) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    auto record = popups->cloudDataConflictConfirmationPopup;
    co_await WaitUntil([record] { return static_cast<bool>(record->popupObject); });
    auto confirmation = record->popupObject->GetComponent<Kelvane::Popup::ConfirmationPopup>();
    if (!confirmation) co_return;
    confirmation->successCallback = [local] {
        auto flow = Kelvane::Popup::VxPopupFlow::Instance();
        if (!flow || !flow->_globalPopups) return;
        flow->_globalPopups->HideCloudSaveComparisionPopup([local](int) {
            auto cloud = CloudSaveController::Instance;
            if (!cloud) return;
            if (local)
                CloudDataCompare::ChooseLocal(cloud->LoginController());
            else
                CloudDataCompare::ChooseCloud(cloud->LoginController());
        });
    };
}

} // namespace com::tarvo::qel::server::core
