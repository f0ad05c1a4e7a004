/*
 * Draws the running deliveries that DeliveryStatusController lists: a panel with one icon each,
 * and a button with a single countdown. A rebuild replaces the icons, and each registers for its
 * own timer's updates. One chosen icon also passes its time up to the handler, which writes it on
 * the button. Opening the panel pauses camera input and restaurant barks until it is closed again.
 */
#include "game/upgrades/delivery/DeliveryStatusView.h"

#include "engine/assets/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/upgrades/delivery/DeliveryStatusController.h"
#include "game/upgrades/delivery/TimerUtility.h"
#include "game/upgrades/delivery/UpgradeTimerManager.h"

REGISTER(DeliverySystem::DeliveryItemsIcon)
REGISTER(DeliverySystem::DeliverySystemIconHandler)

namespace DeliverySystem {

void DeliveryItemsIcon::Init(const std::string& itemSprite, const std::string& timerName,
                             DeliverySystemIconHandler* parent, int index) {
    if (itemImage) itemImage->SetSprite(itemSprite);
    _parent = parent ? Ref(parent) : Ref<DeliverySystemIconHandler>();
    _index = index;
    // The timer manager holds this callback, which may outlast the icon, so it captures a Ref and
    // does nothing once the icon is gone.
    if (auto timers = TimerFramework::TimerManager::instance)
        timers->SetTimerUpdateCallback(
            timerName, TimerFramework::UpgradeTimerManager::Instance().GroupName(),
            TimerFramework::TimerUpdateCallback([self = Ref(this)](const std::string& text, float time) {
                if (self) self->TimerRunningCallback(text, time);
            }));
}

void DeliveryItemsIcon::TimerRunningCallback(const std::string& timeString, float time) {
    if (timerText) timerText->SetText(TimerFramework::TimerUtility::GetHighestSplittedTime(time));
    // The handler formats the time for itself and ignores the text passed along.
    if (updateTimerOnIcon && _parent) _parent->TimerRunningCallback(timeString, time);
}

void DeliverySystemIconHandler::Init() {
    for (int i = _oldIcons.Count() - 1; i >= 0; --i)
        if (_oldIcons[i]) DestroyImmediate(_oldIcons[i]);
    _oldIcons.clear();
    auto controller = DeliveryStatusController::instance;
    // The old icons are already gone here, so without a controller the panel is left empty.
    if (!controller || !contentBox) return;
    for (int i = 0; i < controller->deliveringItems.Count(); ++i) {
        auto icon = SceneLoader::Instantiate(deliveryItemPrefab, contentBox);
        if (!icon) continue;
        icon->SetActive(true);
        if (auto view = icon->GetComponent<DeliveryItemsIcon>())
            view->Init(controller->deliveringItemIcons[i], controller->deliveringTimerNames[i], this, i);
        _oldIcons.Add(icon);
    }
    int driver = DeliveryStatusController::ButtonTimerIndex(controller->deliverySortingOrder,
                                                            controller->deliveryTimerToShow, _oldIcons.Count());
    // New icons start with the flag off, so a single icon drives the button. With no icons the
    // index is -1 and the button keeps its last text.
    if (driver >= 0)
        if (auto view = _oldIcons[driver]->GetComponent<DeliveryItemsIcon>()) view->SetUpdateTimer(true);
    ResizeBox();
}

void DeliverySystemIconHandler::OnClickDeliverySystemButton() {
    if (!toggleBox) return;
    // The panel's own active state is the only record of open or closed; the blocker, camera and
    // barks below all follow it.
    bool open = !toggleBox->ActiveSelf();
    toggleBox->SetActive(open);
    if (blockerObject) blockerObject->SetActive(open);
    ResizeBox();
    if (auto camera = FindObjectOfType<CameraController>()) {
        if (open)
            camera->DisableCameraInput();
        else
            camera->EnableCameraInput();
    }
    if (open)
        if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
    if (open)
        GameSceneTooltipManager::StopRestaurantBarks();
    else
        GameSceneTooltipManager::StartRestaurantBarks();
}

void DeliverySystemIconHandler::TimerRunningCallback(const std::string&, float time) {
    if (timerText) timerText->SetText(TimerFramework::TimerUtility::GetFormattedTime(time));
}

void DeliverySystemIconHandler::ResizeBox() {
    if (!toggleBox || ContentSizes.empty()) return;
    auto rect = toggleBox->GetComponent<RectTransform>();
    int shown = _oldIcons.Count();
    // With the default sizes, two icons give 330, while five icons, or none, take the last entry,
    // 480. If only one size is authored, two icons use that one.
    float width =
        shown >= 1 && shown <= 3 && shown <= ContentSizes.Count() ? ContentSizes[shown - 1] : ContentSizes.back();
    if (rect) rect->SetSizeDelta({width, ContentHeight});
}

} // namespace DeliverySystem
