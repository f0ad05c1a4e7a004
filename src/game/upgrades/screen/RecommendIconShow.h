#pragma once
#include "engine/scene/Object.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace UI {

/// A mark beside a way into the upgrade screen: shown, each time it is enabled, while the cuisine's recommended
/// purchase is already unlocked.
class RecommendIconShow : public Component {
public:
    Ref<Object> recommendIcon;

    void RecommendationLogic();
    /// The cuisine's saved position on the path; made (at the start) and saved when there is none.
    static SaveSpace::RecommendationData& GetRecommendationData();
    /// The entry at the saved position is a kitchen or interior item unlocked at this level index.
    static bool CheckIfRecommended(const UpgradeData& data, const SaveSpace::RecommendationData& saved, int level);

    AUTHORED(RecommendIconShow, recommendIcon)

protected:
    void OnEnable() override { RecommendationLogic(); }
};

} // namespace UI
