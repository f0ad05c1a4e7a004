#pragma once
#include "base/Containers.h"
#include "base/Random.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipTypes.h"

#include <string>

/// A set of bark lines: keys made of a prefix, a world part and a two-digit number, so that each world can have
/// lines of its own beside the shared ones.
struct RandomBark {
    std::string keyPrefix;
    int simpleBarkCount = 0;
    /// Entry 0: the lines every world shares ("W00_"); entry n: the lines of world n (the world index plus 1).
    List<int> worldwiseBarkCounts;

    /// Half the time a shared line, else one of the current world's; a count of 0 or a missing entry gives no key.
    std::string GetRandomBark() const;
    /// `keyPrefix` and a number from 1 to `simpleBarkCount`.
    std::string GetSimpleRandomBark() const;
    /// Every key `GetSimpleRandomBark` can give.
    List<std::string> SimpleBarkKeys() const;
    /// Both draw from the barks' own sequence: how long a player idles on the hub leaves the game's draws alone.
    static RandomStream& Draws();
    /// Seeds that sequence while a scene loads, before its first bark, unless a bark has drawn from it already.
    static void SeedDrawsAhead();
    RECORD(RandomBark, keyPrefix, simpleBarkCount, worldwiseBarkCounts)
};

/// A diner of the restaurant view who says something now and then, and not again within its bubble's life time.
class ResturantCustomer : public Component {
public:
    Ref<Tooltip> tooltip;
    RandomBark randomBark;
    /// Cleared while its bark is open.
    bool ifShowTooltip = true;

    void RandomTooltip();
    void ClickedTooltip(Ref<Tooltip> tapped);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bark(const Ref<Tooltip>& bubble);
    Routine QuietFor(float seconds);

public:
    AUTHORED(ResturantCustomer, tooltip, randomBark)
    OPERATIONS(ResturantCustomer, RandomTooltip)
};

/// The player's chef in the restaurant view: barks on its own schedule, tours or not.
class PlayerTooltip : public Component {
public:
    Ref<Tooltip> tooltip;
    RandomBark randomBark;
    float minTime = 6;
    float maxTime = 12;

    void StartShowingTooltip();
    void StopShowingTooltip();
    void ShowTooltip();
    void ShowTooltipWithText(const std::string& text);
    void HideToolTip();

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(PlayerTooltip, tooltip, randomBark, minTime, maxTime)
    OPERATIONS(PlayerTooltip, ShowTooltip)
};

/// Schedules the diners' barks: every few seconds one diner who may speak is drawn and speaks, unless a tour runs.
class GameSceneTooltipManager : public Component {
public:
    static inline Ref<GameSceneTooltipManager> instance;
    float minTime = 4;
    float maxTime = 9;
    List<Ref<ResturantCustomer>> _customers;
    Ref<PlayerTooltip> playerTooltip;

    void StartShowingTooltip();
    void StopShowingTooltip();
    void ShowTooltip();
    void AddCustomer(const Ref<ResturantCustomer>& customer);
    void RemoveCustomer(const Ref<ResturantCustomer>& customer);

    /// The diners' and the chef's barks together, as everyone who switches them does.
    static void StartRestaurantBarks();
    static void StopRestaurantBarks();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

public:
    AUTHORED(GameSceneTooltipManager, minTime, maxTime)
    OPERATIONS(GameSceneTooltipManager, ShowTooltip)
};

/// A kitchen seat's bubble: a happy guest's line when it leaves served.
class KitchenCustomer : public Component {
public:
    Ref<Tooltip> tooltip;
    RandomBark randomServedHappyBark;
    /// Kept for the data; wrong serves say nothing.
    RandomBark randomServedWrongBark;

    void ShowServedHappyTooltip(DirectionEnum dir);
    void ShowWrongServedTooltip() {}
    void Reset();
    AUTHORED(KitchenCustomer, tooltip, randomServedHappyBark, randomServedWrongBark)
};
