#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

namespace DeliverySystem {

class DeliverySystemIconHandler;

enum class TimerToShow : std::int32_t { LONGEST = 0, SHORTEST = 1 };
ENUM_NAMES(TimerToShow, LONGEST, SHORTEST)

/// The hub's delivery status: which upgrades of the current cuisine are on their way (the hub's delivery button
/// and its panel) and which were delivered since the hub was shown (read by the delivery popup). Deliveries that
/// end within a few frames of each other share one popup. Each showing of the hub rebuilds everything and lets
/// the cuisine's delivery timers tick; a pending fame level-up left by an earlier launch opens the delivery screen.
class DeliveryStatusController : public Component {
public:
    static inline Ref<DeliveryStatusController> instance;

    void Init();
    /// Rebuilds the running list, the button and the panel from the cuisine's delivery timers. A timer that names
    /// no item of the market is logged and left out.
    void FindDelivering();
    /// Records a finished delivery (its fame was granted with it) and asks for the popup.
    void OnItemDelivered(const TimerFramework::DeliveredUpgrade& delivered);
    /// The picture of the step an item shows: its current step while on its way (modifier 0), the step just
    /// delivered (modifier 1); the default picture where the asset has none.
    static std::string FindIcon(const UI::UpgradeItem& item, UI::UpgradeTab tab, int indexModifier);
    /// Which running delivery's countdown the button shows, by position in the running list.
    static int ButtonTimerIndex(TimerFramework::SortOrder order, TimerToShow show, int count);

    Ref<Object> deliveryStatusButtonGO;
    Ref<DeliverySystemIconHandler> deliverySystemIconHandler;
    List<UI::UpgradeItem> deliveredItems;
    List<std::string> deliveredItemIcons;
    List<int> deliveredFame;
    List<UI::UpgradeItem> deliveringItems;
    List<std::string> deliveringItemIcons;
    List<std::string> deliveringTimerNames;
    TimerFramework::SortOrder deliverySortingOrder = TimerFramework::SortOrder::ASCENDING;
    TimerToShow deliveryTimerToShow = TimerToShow::SHORTEST;
    /// Frames to wait for further deliveries before the popup opens.
    int framesToGather = 3;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine FindDeliveringNextFrame();
    Routine ShowDeliveries();
    Routine ShowPendingFameLevelUp();

    Shared<UI::UpgradeData> _upgradeData;
    std::string _cuisineID;
    bool _waitingForMoreDeliveries = false;
    ListenerId deliveredListener{};

public:
    AUTHORED(DeliveryStatusController, deliveryStatusButtonGO, deliverySystemIconHandler, deliverySortingOrder,
             deliveryTimerToShow, framesToGather)
};

} // namespace DeliverySystem
