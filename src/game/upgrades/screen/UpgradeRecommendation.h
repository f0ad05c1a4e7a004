#pragma once
#include "game/core/persistence/records/UiSaveData.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace UI {

/// The cuisine's path of recommended purchases and the saved position on it. The position only grows; past the
/// end nothing is recommended. A decor entry stays current: while it is, no kitchen or interior item is recommended.
/// The items' runtime levels and delivery flags must be filled before any of these are asked.
class RecommendationLogic {
public:
    /// The path entry at the saved position, or nullptr past the end.
    static const UpgradeRecommendation* Current(const UpgradeData& data, const SaveSpace::RecommendationData& saved);
    /// The item a kitchen or interior entry names, or nullptr.
    static const UpgradeItem* FindItem(const UpgradeData& data, const UpgradeRecommendation& entry);
    /// The entry's step is bought: the item is above the entry's level, or at it while under delivery.
    static bool IsPassed(const UpgradeItem& item, const UpgradeRecommendation& entry);

    static bool CheckIfRecommended(const UpgradeData& data, const SaveSpace::RecommendationData& saved, UpgradeTab tab,
                                   const UpgradeItem& item);
    /// The same test on plain values; `level` is the item's level already clamped to its steps.
    static bool CheckIfRecommended(const UpgradeData& data, const SaveSpace::RecommendationData& saved, UpgradeTab tab,
                                   const std::string& itemId, int level, int stationIncrement, int foodIncrement);

    /// Advances the saved position past every passed entry; stops at a decor entry or an unknown item (logged).
    /// The caller saves.
    static void GoToNextRecommendation(const UpgradeData& data, SaveSpace::RecommendationData& saved);
    /// At opening: advances when the current kitchen or interior entry is already passed.
    static void IncorrectRecommendationFix(const UpgradeData& data, SaveSpace::RecommendationData& saved);
    /// The position of the last recommended item of the tab's list, else 0.
    static int RecoIndex(const UpgradeData& data, const SaveSpace::RecommendationData& saved, UpgradeTab tab);
};

} // namespace UI
