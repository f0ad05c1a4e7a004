#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

class CustomerControl;

/// Teaches, once ever, to tap the coins a served customer leaves: a hand and a tooltip at that seat, the coins
/// lifted above the overlay, the seat lifted again after every tap that does not collect them. Enabled by the
/// controller's `ShowCoinTutorial`; any coins collected end it and save `COIN_TUTORIAL`.
class TutorialCoinsCollect : public Component {
public:
    Ref<CustomerControl> _currentCustomer;
    bool checkForWrongClick = false;
    bool isValidClick = false;
    bool isTooltipOn = false;
    Ref<Object> highlightedObject;
    Vec3 customToolTipOffset;
    std::string toolTipMSG;
    Ref<Object> coinObj;
    bool isReadyToHighlight = false;
    List<Ref<Object>> highligtedCircleObjList;

protected:
    /// Starts disabled: the controller enables it when its lesson is due.
    void Awake() override { SetEnabled(false); }
    void OnEnable() override;
    void Update() override;

private:
    void ShowHandAtSeat();
    void OnCoinsCollected(Ref<CustomerControl> seat);
    void RegisterSeats(bool on);

public:
    AUTHORED(TutorialCoinsCollect, customToolTipOffset)
};
