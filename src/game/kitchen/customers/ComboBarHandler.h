#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/kitchen/customers/ComboTier.h"

#include <algorithm>
#include <memory>
#include <optional>

class BaseBooster;

/// One tier of the combo bar while a level runs: its configuration, points, serve phase and booster.
struct ComboTierState {
    ComboTier tier;
    std::shared_ptr<BaseBooster> booster;
    float baseFillPts = 0;
    float maxBarVal = 100;
    float currentPtsValue = 0;
    /// 0 default, 1 to 3 the bonus phases; none before the first serve.
    std::optional<int> currentPhase;
    bool isDecayEnabled = true;
    bool isPaused = false;
    bool running = false;

    const ServePhase& Phase(int index) const;
    /// Moves to the next phase for a fast serve, else back to the default one; the new phase's multiplier.
    float GetBonusPoints(float timeSinceLastServed);
    /// The phase a fast serve would move to, without moving; the last phase stays.
    const ServePhase& GetNextPhase() const { return Phase(std::min(currentPhase.value_or(0) + 1, 3)); }
    /// The multiplier of the current phase (the default one before the first serve).
    float GetCurrentBonus() const { return Phase(currentPhase.value_or(0)).bonusMultiplier; }
    /// Adds one serve; true when the tier became full.
    bool Served(float timeSinceLastServed, bool fillCompletely);
    void Decay(float seconds);
    void ResetPhase() { currentPhase.reset(); }
    int GetPhaseVFX() const { return currentPhase ? Phase(*currentPhase).phaseVFXValue : 0; }
};

/// The combo bar: fast serves fill its tiers, a full tier arms its booster, the combo button fires it and the
/// bar drains back to the first tier.
class ComboBarHandler : public Component {
public:
    List<ComboTier> comboTierListDefault;
    float baseFillRate = 10;
    int currentTierIndex = -1;
    int activeTierIndex = -1;
    bool isDepleting = false;
    int depletingIndex = -1;
    float depletionSpeed = 500;
    float timeSinceLastServed = 0;
    List<ComboTierState> comboTierList;
    /// Set by a firing; the combo button fires nothing more until a tier has been filled again.
    bool firedSinceLastFill = false;
    Event<int, const ComboTierState&> onThresholdReachCallback;
    Event<int> comboUnlockedCallback;
    Event<> orderServedCallback;
    Event<> comboBarTriggerredCallback;
    /// Points of a tier (index, points) for the HUD.
    Event<int, float> onTierUpdated;
    /// After each serve, the current tier's phase effect value (0 without a phase), for the HUD's serve pop-up.
    Event<int> onCustomerServedPhase;

    void ResetComboBar();
    void SetUICallbacks();
    void SetComboTierCallbacks(int tier);
    void OnCustomerServed();
    void OnCustomerServed(float timeSince);
    void OnPowerUpTriggered();
    void TriggerPowerUpNew(int index);
    void CompletelyFillComboBar(int indexInList);
    void Pause();
    void Resume();
    BOOSTER GetActiveType() const;
    /// The active tier's booster; none when no tier is active.
    std::shared_ptr<BaseBooster> GetActivePowerUp() const;
    /// Every tier's lock state and unlock level, in tier order.
    List<bool> GetLockedStatuses() const;
    List<int> GetComboTierUnlockLevels() const;
    float GetTimeSince() const { return timeSinceLastServed; }
    /// One frame of `seconds`: the serve clock, the filling tier's decay and the drain.
    void Step(float seconds);

protected:
    void Start() override;
    void Update() override;

private:
    void LoadTiers();
    void InitialTier();
    void OnTierThresholdReached();
    void StartDepleting(int index);
    ComboTierState* Current();

public:
    AUTHORED(ComboBarHandler, comboTierListDefault, baseFillRate)
    OPERATIONS(ComboBarHandler, OnPowerUpTriggered)
};
