#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <string>

class Image;
class Label;

namespace DeliverySystem {

class DeliverySystemIconHandler;

/// One running delivery in the hub's delivery panel: the step's picture and its countdown in the largest unit.
class DeliveryItemsIcon : public Component {
public:
    void Init(const std::string& itemSprite, const std::string& timerName, DeliverySystemIconHandler* parent,
              int index);
    void TimerRunningCallback(const std::string& timeString, float time);
    void SetUpdateTimer(bool value) { updateTimerOnIcon = value; }

    Ref<Image> itemImage;
    Ref<Label> timerText;
    /// This icon also drives the button's countdown.
    bool updateTimerOnIcon = false;

private:
    Ref<DeliverySystemIconHandler> _parent;
    int _index = 0;

public:
    AUTHORED(DeliveryItemsIcon, itemImage, timerText)
};

/// The hub's delivery button and its drop-down panel with one icon per running delivery.
class DeliverySystemIconHandler : public Component {
public:
    /// Rebuilds the panel's icons from the delivery status.
    void Init();
    void OnClickDeliverySystemButton();
    void TimerRunningCallback(const std::string& timeString, float time);

    Ref<Object> toggleBox;
    Ref<Object> contentBox;
    Ref<Object> blockerObject;
    Ref<Label> timerText;
    std::string deliveryItemPrefab = "ui/upgrades/DeliveryItemIcon";
    /// The panel width for one, two and three icons; the last serves every other count.
    List<float> ContentSizes{List<float>{180, 330, 480}};
    float ContentHeight = 170;

    List<Ref<Object>> OldIcons() const { return _oldIcons; }

private:
    void ResizeBox();
    List<Ref<Object>> _oldIcons;

public:
    AUTHORED(DeliverySystemIconHandler, toggleBox, contentBox, blockerObject, timerText, deliveryItemPrefab,
             ContentSizes, ContentHeight)
    OPERATIONS(DeliverySystemIconHandler, OnClickDeliverySystemButton)
};

} // namespace DeliverySystem
