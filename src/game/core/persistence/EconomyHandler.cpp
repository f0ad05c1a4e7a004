/*
 * Applies signed changes to the economy record and then tells the rest of the game about them. Gem
 * and coin changes go first to the balance, then to analytics and the matching lifetime counter,
 * and last to the facade's update call. Fame changes run through one shared step that checks for a
 * new fame level before notifying the facade. World and cuisine numbers that a caller leaves out
 * are read from the facade at the time of the call.
 */
#include "game/core/persistence/EconomyHandler.h"

#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/PlayerStateLog.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/events/EventManager.h"
#include "game/meta/challenges/GameEventsHelper.h"

EconomyHandler::EconomyHandler(Shared<EconomyData> newEconomy) : economy(newEconomy) {
    // Later methods dereference the record without a check, so a null handle is replaced here.
    if (!economy) economy = MakeShared<EconomyData>();
}

std::int32_t EconomyHandler::GetCurrency() {
    return economy->GetWorldCoins(DataProvider::instance->worldNumber());
}

std::int32_t EconomyHandler::GetFame(int cuisineIndex) {
    return economy->GetFameData(DataProvider::instance->worldNumber(), cuisineIndex);
}

void EconomyHandler::AddGems(std::int32_t val) {
    // val is the change, not the new balance: -30 reaches the record as -30, while analytics and
    // the spent counter get 30. A val of 0 takes the spend branch and reports 0 spent.
    economy->SetGems(val);
    if (val >= 1) {
        AnalyticsMediator::OnGemAdded(val);
        economy->SetLifetimeGemEarned(val);
    } else {
        AnalyticsMediator::OnGemSpent(-val);
        economy->SetLifetimeGemSpent(-val);
    }
    DataProvider::instance->OnGemUpdated();
}

void EconomyHandler::AddCurrency(int worldIndex, std::int32_t value) {
    economy->SetWorldCoins(worldIndex, value);
    if (value >= 1) {
        AnalyticsMediator::OnCoinsAdded(value, worldIndex);
        economy->SetLifetimeEarnedCurrency(worldIndex, value);
    } else {
        AnalyticsMediator::OnCoinsSpent(-value, worldIndex);
        economy->SetLifetimeSpentCurrency(worldIndex, -value);
    }
    // Comes last, so whatever reacts to it finds the balance and the lifetime counter already
    // updated.
    DataProvider::instance->OnCoinUpdated();
}

void EconomyHandler::AddBankNotes(std::int32_t _val) {
    economy->SetBankNotes(_val);
    DataProvider::instance->OnBankNotesUpdated();
}

void EconomyHandler::AddLife(std::int32_t val, const std::string& eventID) {
    player_state_log::Log(Format("Add life - {0}", val));
    // Outside an event eventID is ignored and the main lives change.
    if (EventManager::IsInsideEvent())
        economy->SetEventLife(eventID, val);
    else
        economy->SetLife(val);
}

void EconomyHandler::AddFame(std::int32_t value, bool updateFameUI_) {
    auto& facade = *DataProvider::instance;
    AddFame(facade.worldNumber(), facade.cuisineNumber(), value, updateFameUI_);
}

void EconomyHandler::AddFame(int worldIndex, int cuisineIndex, std::int32_t value, bool updateFameUI_) {
    economy->SetFameData(worldIndex, cuisineIndex, value);
    FameChanged(worldIndex, cuisineIndex, updateFameUI_);
}

void EconomyHandler::SetFame(int worldIndex, int cuisineIndex, std::int32_t value, bool updateFameUI_) {
    economy->SetNewFameData(worldIndex, cuisineIndex, value);
    FameChanged(worldIndex, cuisineIndex, updateFameUI_);
}

void EconomyHandler::FameChanged(int worldIndex, int cuisineIndex, bool updateFameUI_) {
    // Runs before the facade's notification, so the fame screen flags are already set when that
    // goes out.
    FireFameEvent();
    DataProvider::instance->OnFameUpdated(worldIndex, cuisineIndex, updateFameUI_);
}

void EconomyHandler::AddCuisinePatience(std::int32_t val) {
    auto& facade = *DataProvider::instance;
    economy->SetPatienceData(facade.worldNumber(), facade.cuisineNumber(), val);
}

void EconomyHandler::AddCuisineHappyCustomer(std::int32_t val) {
    auto& facade = *DataProvider::instance;
    economy->SetHappyCustomersData(facade.worldNumber(), facade.cuisineNumber(), val);
}

void EconomyHandler::FireFameEvent() {
    auto& facade = *DataProvider::instance;
    std::string cuisineId = facade.GetCurrentCuisineID();
    auto& records = facade.uiSaveDataHandler->uiSaveData->fameLevelDataList;
    int at = records.FindIndex([&](const SaveSpace::FameLevelData& r) { return r.cuisineID == cuisineId; });
    int levelNow = facade.GetFameLevel(facade.cuisineNumber());
    int levelBefore = at >= 0 ? records[at].level : 0;
    // Only a rise goes on. With 2 recorded and 3 reached, the record becomes 3 and the screen flag
    // is set, but the tutorial flag is false because 2 is not 0. The next call compares 3 with 3
    // and returns here, leaving both flags as they are.
    if (levelBefore >= levelNow) return;
    if (at >= 0) records[at].level = levelNow;
    facade.shouldShowFameScreen = true;
    facade.shouldFameTutorialTrigger = levelBefore == 0;
    // The announcement is done; an event bus that is not there must not undo the fame change for its caller.
    Try("FireEventReachFameLevel", [&] { GameEventsHelper::FireEventReachFameLevel(levelNow); });
}
