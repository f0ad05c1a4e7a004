/*
 * Runs the popups that announce delivered upgrades. Enabling one looks up its unset views, turns
 * camera input off and raises a flag on the popup link; its Init then resets the views, starts the
 * truck routine and adds the item rows. The truck's timer and a tap on the get button lead to the
 * same box-opening step, whose routine starts once per showing. Disabling undoes the camera and
 * flag changes.
 */
#include "game/upgrades/delivery/DeliveryPopups.h"

#include "engine/animation/tween/Tween.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/upgrades/delivery/DeliveryStatusController.h"

REGISTER(DeliverySystem::DeliveryItemDetails)
REGISTER(DeliverySystem::DeliverySystemPopupController)
REGISTER(DeliverySystem::SimpleDeliveryPopupController)

namespace DeliverySystem {

namespace {

void SetCameraInput(bool on) {
    if (auto camera = FindObjectOfType<CameraController>()) {
        if (on)
            camera->EnableCameraInput();
        else
            camera->DisableCameraInput();
    }
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void Click() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

} // namespace

void DeliveryItemDetails::Init(const std::string& itemSprite, const std::string& itemNameKey, const std::string& fame) {
    if (itemImage) itemImage->SetSprite(itemSprite);
    if (itemName) itemName->SetText(LocalizationManager::GetTranslation(itemNameKey, "Common_UI"));
    if (famepoint) famepoint->SetText(fame);
}

void DeliveryPopupBase::BindLayout() {
    // Only unset fields are looked up, so a view set in the layout data is kept. The lookup paths
    // must match the child names of the popup.
    auto find = [this](Ref<Object>& field, std::string_view path) {
        if (!field) field = object().FindChild(path);
    };
    find(dialoxBox, "Dialog");
    find(boxVFXObj, "BoxVfx");
    find(itemsRoot, "Items");
    find(objContainer, "Items/Row");
    find(okButton, "Ok");
    find(truck, "Truck");
}

void DeliveryPopupBase::OnEnable() {
    BindLayout();
    SetCameraInput(false);
    if (auto link = PopupLink::instance) link->ifDeliveryPopupShowing = true;
}

void DeliveryPopupBase::OnDisable() {
    if (auto link = PopupLink::instance) link->ifDeliveryPopupShowing = false;
    SetCameraInput(true);
}

void DeliveryPopupBase::BeginShow() {
    if (auto audio = AudioController::instance; audio && !deliveryUnboxingAudio.empty())
        audio->PlaySFX(deliveryUnboxingAudio, 1);
    // Rows of the previous showing go first; the callers add theirs after this method returns, so
    // a reopened popup doesn't list old items again.
    for (const auto& item : items)
        if (item) DestroyImmediate(item);
    items.clear();
    // Must be cleared before the truck routine starts, or a second showing would skip its box
    // effect.
    itemsStepRun = false;
    Show(boxVFXObj, false);
    Show(okButton, false);
    Show(itemsRoot, false);
    Show(dialoxBox, true);
    StartRoutine(TruckSequence());
}

// Without a container, or when the prefab gives no object, the item is skipped and the popup goes
// on. Added rows are remembered in items so that the next BeginShow can remove them.
void DeliveryPopupBase::AddItem(const std::string& icon, const std::string& nameKey, int fame) {
    if (!objContainer) return;
    auto view = SceneLoader::Instantiate(deliveryItemPrefab, objContainer);
    if (!view) return;
    view->SetActive(true);
    if (auto details = view->GetComponent<DeliveryItemDetails>()) details->Init(icon, nameKey, std::to_string(fame));
    items.Add(view);
}

// The tween and the waits run on real time, so a changed game speed doesn't hold the popup up.
// With the default times the box opens at 2.5 seconds, its effect shows at 3.3 and the items at
// 3.5.
Routine DeliveryPopupBase::TruckSequence() {
    if (truck) Tween::PunchScale(truck, Vec3{0.08f, 0.08f, 0}, truckOpenSeconds).SetUnscaled();
    co_await WaitRealSeconds(truckOpenSeconds);
    DisableDialogBoxAndStartShowingItemsInSequence();
    co_await WaitRealSeconds(boxOpenSeconds);
    Show(itemsRoot, true);
}

void DeliveryPopupBase::OnClickGetButton() {
    Click();
    DisableDialogBoxAndStartShowingItemsInSequence();
}

void DeliveryPopupBase::DisableDialogBoxAndStartShowingItemsInSequence() {
    Show(dialoxBox, false);
    // The tap and the truck timer both arrive here. Whichever comes second only hides the dialog
    // again, so the effect routine isn't started twice.
    if (itemsStepRun) return;
    itemsStepRun = true;
    StartRoutine(ShowItemsInSequence());
}

Routine DeliveryPopupBase::ShowItemsInSequence() {
    co_await WaitRealSeconds(0.8f);
    Show(boxVFXObj, true);
}

void DeliverySystemPopupController::OnEnable() {
    // The base must run first: it finds the views that Init goes on to hide, show and fill.
    DeliveryPopupBase::OnEnable();
    Init();
}

void DeliverySystemPopupController::Init() {
    BeginShow();
    auto controller = DeliveryStatusController::instance;
    // Without the status controller the truck still plays, but no rows are added.
    if (!controller) return;
    // A long row starts at the container's left edge.
    if (controller->deliveredItems.Count() > 2 && objContainer)
        if (auto rect = objContainer->GetComponent<RectTransform>()) rect->pivot.x = 0;
    // The three lists are read with one index, so they must stay the same length and in the same
    // order.
    for (int i = 0; i < controller->deliveredItems.Count(); ++i)
        AddItem(controller->deliveredItemIcons[i], controller->deliveredItems[i].nameKey, controller->deliveredFame[i]);
}

void DeliverySystemPopupController::OnClickContinueButton() {
    Click();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->HidePopup(popups->deliverySystemPopup);
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet(); flow && flow->stackScreen)
        flow->SwitchToScreen(flow->stackScreen);
}

void SimpleDeliveryPopupController::OnEnable() {
    DeliveryPopupBase::OnEnable();
    Init();
}

void SimpleDeliveryPopupController::Init() {
    BeginShow();
    const auto& item = tempDeliveredItem;
    int fame = 0;
    std::string icon = DeliveryStatusController::FindIcon(item, tempDeliveredItemUpgradeTab, 1);
    if (!item.upgrades.empty()) {
        // The saved level is one above the index of the step shown: level 3 reads upgrades[2]. The
        // clamp keeps level 0 at the first step and a level past the end at the last one; the
        // check for an empty list keeps its upper bound from falling below zero.
        int step =
            std::clamp(TimerFramework::UpgradeTimerManager::SavedItemLevel(item, tempDeliveredItemUpgradeTab) - 1, 0,
                       item.upgrades.Count() - 1);
        fame = item.upgrades[step].fame;
    }
    AddItem(icon, item.nameKey, fame);
}

void SimpleDeliveryPopupController::OnClickContinueButton() {
    Click();
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet()) popups->HidePopup(popups->simpleDeliveryPopup);
}

} // namespace DeliverySystem
