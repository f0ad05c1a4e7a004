#include "base/Text.h"
#include "base/time/TimerUtility.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GameDataEnum.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/worldmap/IdleEarningCollect.h"
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/ui/worldmap/WorldScreenController.h"

namespace {

constexpr float landingCountSeconds = 1;
constexpr const char* coinTrailSound = "coin";

DataProvider& Data() {
    return *DataProvider::instance;
}

/// (world, cuisine) of a cuisine id; false for an id that is not one.
bool Parse(const std::string& cuisineId, int& world, int& cuisine) {
    return Data().ConvertGivenCuisineIDToNumber(cuisineId, world, cuisine);
}

} // namespace

void WorldScreenController::RefreshIdleEarning(int, int) {
    RefreshUI();
}

void WorldScreenController::RefreshUI() {
    for (auto& button : cuisineUIControllers)
        if (button) button->RefreshIdleEarningBadge();
}

void WorldScreenController::UpdateTimerUI(const std::string& cuisineId, const std::string&, float secondsLeft) {
    int world = 0, cuisine = 0;
    if (!Parse(cuisineId, world, cuisine) || world != Data().worldNumber()) return;
    if (cuisine < 0 || cuisine >= cuisineUIControllers.Count() || !cuisineUIControllers[cuisine]) return;
    auto& button = *cuisineUIControllers[cuisine];
    if (button.collectCoins) button.collectCoins->SetActive(false);
    if (button.countdownTimer) button.countdownTimer->SetActive(true);
    if (button.countdownTimerText)
        button.countdownTimerText->SetText(TimerUtility::GetDoubleStringFormattedTime(secondsLeft));
    button.EnableBottonContent();
}

void WorldScreenController::IdleEarningCollected(int world, int cuisineNumber, Vec3 tapPosition) {
    if (!fameManager) return;
    int cuisine = cuisineNumber - 1;
    std::string id = Data().ConvertCuisineNumberToCuisineID(world, cuisine);
    // A badge stays up until the next timer tick; only a ready earning pays, so a quick second tap does nothing.
    if (!fameManager->completedEarning.Contains(id)) return;
    UnRegisterCoinEffectCallbacks();
    int level = Data().GetCompletedLevelsCount(Data().worldNumber(), cuisine);
    IdleEarningCollect::Collect(*fameManager, id, [&](int coins) {
        AnalyticsMediator::FireIdleEarningEvent(level, world, cuisine, coins);
        AnalyticsMediator::Fire_Coin_Sourced(coins, "location_world", "type_reward", "ldle_earning");
        Data().economy->AddCurrency(Data().worldNumber(), coins);
        Data().SaveGame(GameDataEnum::ECONOMY_DATA);
    });
    coinVfxSetting.originPos = tapPosition;
    if (coinVfxSetting.destinationObj)
        coinVfxSetting.destinationPos = coinVfxSetting.destinationObj->transform().Position();
    Ref<WorldScreenController> self(this);
    coinVfxSetting.callback = [self] {
        if (!self || !self->goldText) return;
        GenericUtilities::ShowIncrementEffect(
            self->goldText, Data().GetCurrency(), landingCountSeconds, false,
            [self] {
                if (self) self->RegisterCoinEffectCallbacks();
            },
            coinTrailSound);
    };
    coinVfxSetting.CalcPath().Play(false);
    RefreshUI();
}

void WorldScreenController::RewardedVideoClosed() {
    AnalyticsMediator::FireEvent("Video_Ad_Closed", "Resturant", "WORLD", DataProvider::GetSessionNumber(),
                                 Data().levelNumber(), Data().cuisineNumber());
}

void WorldScreenController::RewardedVideoFailed() {
    QelDebug::Log("Ad not available - Restaurant Screen - Show Popup :: Video Ad not available....");
    ShowAdFailedPopup();
    AnalyticsMediator::FireEvent("Video_Ad_Failed", "Resturant", "WORLD", DataProvider::GetSessionNumber(),
                                 Data().levelNumber(), Data().cuisineNumber());
}

void WorldScreenController::ShowAdFailedPopup() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowAdFailedPopup();
}

// TODO(rewarded-video): RewardedVideoCompleted and RewardedCoinsVideoCompleted pay the placement inventory of the
// map's two video buttons once those buttons exist.
