#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

class Image;
class Label;

namespace DeliverySystem {

/// One delivered item in a delivery popup: its picture, name and fame.
class DeliveryItemDetails : public Component {
public:
    void Init(const std::string& itemSprite, const std::string& itemNameKey, const std::string& fame);

    Ref<Image> itemImage;
    Ref<Label> itemName;
    Ref<Label> famepoint;

    AUTHORED(DeliveryItemDetails, itemImage, itemName, famepoint)
};

/// What both delivery popups share: the truck drives its box in, the box opens, then the items show. A tap on
/// the get button skips to the box opening. Views left unset are those of the shared popup layout, found by
/// their names there (Dialog, BoxVfx, Items, Items/Row, Ok, Truck).
class DeliveryPopupBase : public Component {
public:
    void OnClickGetButton();

    Ref<Object> dialoxBox;
    Ref<Object> boxVFXObj;
    Ref<Object> itemsRoot;
    Ref<Object> objContainer;
    Ref<Object> okButton;
    Ref<Object> truck;
    std::string deliveryItemPrefab = "ui/upgrades/DeliveredItem";
    std::string deliveryUnboxingAudio = "upgrade";
    float truckOpenSeconds = 2.5f;
    float boxOpenSeconds = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Resets the views and starts the truck; the popups then add their items.
    void BeginShow();
    void AddItem(const std::string& icon, const std::string& nameKey, int fame);
    void DisableDialogBoxAndStartShowingItemsInSequence();

private:
    void BindLayout();
    Routine TruckSequence();
    Routine ShowItemsInSequence();
    bool itemsStepRun = false;
    List<Ref<Object>> items;
};

/// The hub's popup of every upgrade delivered since the hub showed; its continue button goes on to the stack
/// screen, where the delivery screen waits.
class DeliverySystemPopupController : public DeliveryPopupBase {
public:
    void Init();
    void OnClickContinueButton();

protected:
    void OnEnable() override;

public:
    AUTHORED(DeliverySystemPopupController, dialoxBox, boxVFXObj, itemsRoot, objContainer, okButton, truck,
             deliveryItemPrefab, deliveryUnboxingAudio, truckOpenSeconds, boxOpenSeconds)
    OPERATIONS(DeliverySystemPopupController, OnClickGetButton, OnClickContinueButton)
};

/// The upgrade screen's popup of one upgrade delivered while it is open; continue only closes it.
class SimpleDeliveryPopupController : public DeliveryPopupBase {
public:
    void Init();
    void OnClickContinueButton();
    /// The item and tab the upgrade screen hands over before it opens the popup.
    static inline UI::UpgradeItem tempDeliveredItem;
    static inline UI::UpgradeTab tempDeliveredItemUpgradeTab = UI::UpgradeTab::Kitchen;

protected:
    void OnEnable() override;

public:
    AUTHORED(SimpleDeliveryPopupController, dialoxBox, boxVFXObj, itemsRoot, objContainer, okButton, truck,
             deliveryItemPrefab, deliveryUnboxingAudio, truckOpenSeconds, boxOpenSeconds)
    OPERATIONS(SimpleDeliveryPopupController, OnClickGetButton, OnClickContinueButton)
};

} // namespace DeliverySystem
