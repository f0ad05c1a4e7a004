#include "game/online/backend/CloudDataCompare.h"

#include "base/Text.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/savegroups/SaveMechanism.h"
#include "game/online/backend/AsyncLoginController.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <cstdlib>

namespace com::tarvo::qel::server::core {

namespace {

// The worlds whose coins the comparison's analytics add up: one coin image per world in the popup.
constexpr int ComparedWorlds = 2;

CloudSaveDataProvider& CloudCopy() {
    return *CloudSaveDataProvider::Instance;
}

// A save that did not read whole is told on the hub ("Save damaged"), and that notice points the player to this
// choice: the choice waits until the notice has been shown and closed, rather than open under or over it.
bool DamagedSaveStillToTell() {
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->saveSystem().HasUnreadable())
        return true;
    if (auto groups = FindObjectOfType<Kelvane::SaveMechanismFramework::SaveMechanism>();
        groups && groups->HasUnreadable())
        return true;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    return popups && popups->IsOpenOrOpening(popups->damagedSavePopup);
}

} // namespace

CloudDataCompare::Figures CloudDataCompare::LocalFigures() {
    auto& provider = *DataProvider::instance;
    return {provider.economy->GetGems(), provider.economy->GetWorldBankNotes(), provider.GetTotalLevelsPlayed(),
            provider.GetIAPCount()};
}

CloudDataCompare::Figures CloudDataCompare::CloudFigures() {
    auto& copy = CloudCopy();
    return {copy.GetGems(), copy.GetBankNotes(), copy.GetTotalLevelsPlayed(), copy.GetIapCounter()};
}

CloudDataCompare::Outcome CloudDataCompare::SilentOutcome(const Figures& local, const Figures& cloud,
                                                          bool forceUpdate) {
    const bool cloudFirst = cloud.purchases > local.purchases || forceUpdate;
    const bool localEmpty = local.gems == 0 && local.levels == 0;
    // A save that has played no level beside a copy that has, as after the save was deleted, would otherwise be
    // uploaded over that progress whenever the copy lies within the thresholds.
    const bool freshLocal = local.levels == 0 && cloud.levels > 0;
    const bool ask =
        !localEmpty &&
        (freshLocal || std::abs(cloud.levels - local.levels) >= CloudSaveController::LevelThreshold() ||
         std::abs(cloud.gems - local.gems) >= CloudSaveController::GemThreshold() ||
         std::abs(cloud.bankNotes - local.bankNotes) >= CloudSaveController::BankNotesThreshold() || cloudFirst);
    if (ask) return Outcome::Ask;
    if (cloudFirst) return Outcome::Cloud;
    // An empty local save would otherwise be uploaded over the cloud copy's progress.
    if (localEmpty && (cloud.gems != 0 || cloud.levels != 0)) return Outcome::Cloud;
    return Outcome::Local;
}

void CloudDataCompare::Decide(AsyncLoginController& controller, GameData cloud) {
    QelDebug::Log("compare data process begins in subs");
    CloudCopy().InitCloudData(std::move(cloud));
    if (!controller.isSilentSignIn) {
        QelDebug::Log(Format("compare data isSlientSignIn - {0}", "False"));
        controller.OnCloudDataOverrideLocalData();
        return;
    }
    AnalyticsMediator::FireEvent("clouddata_compare_started");
    const bool forceUpdate = CloudCopy().IsForceUpdate();
    const auto outcome = SilentOutcome(LocalFigures(), CloudFigures(), forceUpdate);
    if (forceUpdate) CloudCopy().DisableForceUpdate();
    if (outcome == Outcome::Ask) {
        AnalyticsMediator::FireEvent("clouddata_compare_popup");
        isAwaitingChoice = true;
        // The sync indicator's passing tooltip would cover the comparison.
        if (auto tooltips = TooltipManager::instance) tooltips->HideTooltip(TooltipType::UI);
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
            popups->_globalPopups->ShowCloudSaveComparisionPopup(DamagedSaveStillToTell);
        return;
    }
    if (outcome == Outcome::Cloud)
        controller.OnCloudDataOverrideLocalData();
    else
        controller.OnLocalDataOverrideCloudData(false);
    AnalyticsMediator::FireEvent("clouddata_compare_success");
    QelDebug::Log("compare data process begins in subs end");
}

void CloudDataCompare::SendChoiceAnalytics(const char* choice) {
    auto& provider = *DataProvider::instance;
    auto& copy = CloudCopy();
    int localCoins = 0, cloudCoins = 0;
    for (int world = 0; world < ComparedWorlds; ++world) {
        if (provider.Currenyexist(world)) localCoins += provider.GetCurrency(world);
        cloudCoins += copy.GetCurrency(world);
    }
    const auto local = LocalFigures();
    AnalyticsMediator::Cloud_Progress_Sync(
        choice,
        {std::to_string(local.levels), provider.getHighestprogressCuisine(), provider.getHighestprogressWorld(),
         std::to_string(localCoins), std::to_string(local.gems)},
        {std::to_string(copy.GetTotalLevelsPlayed()), copy.GetHighestProgressCuisineString(),
         copy.GetHighestProgressWorldString(), std::to_string(cloudCoins), std::to_string(copy.GetGems())});
}

void CloudDataCompare::ChooseLocal(AsyncLoginController& controller) {
    isAwaitingChoice = false;
    controller.OnLocalDataOverrideCloudData(false);
}

void CloudDataCompare::ChooseCloud(AsyncLoginController& controller) {
    isAwaitingChoice = false;
    controller.OnCloudDataOverrideLocalData();
}

} // namespace com::tarvo::qel::server::core
