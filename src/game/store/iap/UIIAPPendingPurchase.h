#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <string>

class Label;
class Image;

/// The popup that celebrates a purchase granted away from the store screen. Closing it flies a gem to the hub's
/// gem counter and, a second later, hands out the next pending purchase.
class UIIAPPendingPurchase : public Component {
public:
    /// The product being celebrated; set by whoever grants before the popup opens.
    static inline std::string popupTriggerProductId;

    Ref<Label> nameText;
    Ref<Image> iconImage;
    List<std::string> bundleQuantityImages;
    List<std::string> gemQuantityImages;
    Ref<Label> purchaseResponseText;
    Ref<Label> preRegisterResponseText;
    Ref<Object> preregisterRespose;
    Ref<Object> purchaseResponse;
    Ref<Object> gemTarget;

    void onClose();

    AUTHORED(UIIAPPendingPurchase, nameText, iconImage, bundleQuantityImages, gemQuantityImages, purchaseResponseText,
             preRegisterResponseText, preregisterRespose, purchaseResponse, gemTarget)
    OPERATIONS(UIIAPPendingPurchase, onClose)

protected:
    void OnEnable() override;

private:
    void FlyGemVFX();
};
