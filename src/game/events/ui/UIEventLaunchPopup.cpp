/*
 * Runs the popup that leads from the hub into the selected event. Enabling it resets the close
 * guard, hops a copy of the hub icon over when the popup's first parameter asks for it, and
 * silences tooltips shortly after; disabling it starts them again. A countdown over the selected
 * event closes the popup when the time is up. Play and Close share the `closing` flag, so the
 * first one wins: Play keeps the selection and hands the entry to the event manager, while Close
 * clears the selection.
 */
#include "game/events/ui/UIEventLaunchPopup.h"

#include "base/time/TimerUtility.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/events/EventManager.h"
#include "game/events/ui/UIAccessibility.h"
#include "game/events/ui/UIScheduleList.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <any>
#include <exception>

REGISTER(Pantrova::EventSystem::UIEventLaunchPopup)

namespace Pantrova::EventSystem {

namespace {

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

// Empty when the hub is not linked, in which case FlyIn skips the hop.
Ref<UIScheduleList> HubIcons() {
    auto link = UILink::instance.TryGet();
    if (!link || !link->resturant) return {};
    return link->resturant->GetComponentInChildren<UIScheduleList>(true);
}

} // namespace

void UIEventLaunchPopup::OnEnable() {
    closing = false;
    FlyIn();
    if (auto facade = DataProvider::instance.TryGet()) {
        // Any value but 1 means no launch popup was shown yet: this showing hides the close button
        // and sets the flag right away, so the next showing has the button.
        if (facade->GetPlayer_PrefNew(EVENT_FirstTime) == 1) {
            if (closebtn) closebtn->SetActive(true);
        } else {
            if (closebtn) closebtn->SetActive(false);
            facade->SetPlayer_PrefNew(EVENT_FirstTime, 1);
        }
    }
    StartRoutine(HideTooltipsLater());
    if (downloadFailedContent) downloadFailedContent->SetActive(false);
    if (_downloadInfoText)
        _downloadInfoText->SetText(LocalizationManager::GetTranslation("FoodTruckLaunchPopup_Info", "Common_UI"));
    if (beforeDownloadContentParent) beforeDownloadContentParent->SetActive(true);
    if (downloadingContentParent) downloadingContentParent->SetActive(false);
    if (playbuttonText)
        playbuttonText->SetText(LocalizationManager::GetTranslation("FoodTruckLaunchpopup_PlayButton", "Common_UI"));
}

void UIEventLaunchPopup::FlyIn() {
    auto ui = GetComponent<Kelvane::Popup::PopupUI>();
    // The pointer form of `any_cast` gives null instead of throwing when the parameter is not a
    // bool, so a missing, mistyped or false parameter leads to no hop.
    const bool* fly = ui && ui->popupParamsData && !ui->popupParamsData->empty()
                          ? std::any_cast<bool>(&(*ui->popupParamsData)[0])
                          : nullptr;
    auto icons = HubIcons();
    if (!fly || !*fly || !icons || icons->m_Children.empty() || !icons->m_Children[0]) return;
    Ref<Object> icon = icons->m_Children[0]->ObjectRef();
    // The popup's own entrance is held from here until `land` releases it. Each path below has to
    // reach `land`, or the popup stays paused and the hub icon stays hidden.
    ui->pauseInAnimation = true;
    Vec3 from = icon->transform().Position();
    Vec3 to = transform().Position();
    Ref<Object> copy = Instantiate(icon, object().Parent());
    copy->SetActive(true);
    icon->SetActive(false);
    Ref<Kelvane::Popup::PopupUI> popup = ui;
    auto view = copy->GetComponent<UIAccessibility>();
    // Holds references instead of `this` and tests each one, since the popup or the icon may be
    // gone by the time the animation ends.
    auto land = [copy, popup, icon] {
        if (copy) {
            copy->SetActive(false);
            Destroy(copy);
        }
        if (popup) popup->pauseInAnimation = false;
        if (icon) icon->SetActive(true);
    };
    // Without a view to animate, nothing would call `land` later, so it runs at once.
    if (view)
        view->PlayAnticipationAnim(from, to, land);
    else
        land();
}

void UIEventLaunchPopup::Start() {
    StartRoutine(Countdown());
}

Routine UIEventLaunchPopup::HideTooltipsLater() {
    co_await WaitSeconds(0.55f);
    try {
        if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
        if (auto barks = GameSceneTooltipManager::instance.TryGet()) {
            barks->StopShowingTooltip();
            if (barks->playerTooltip) barks->playerTooltip->StopShowingTooltip();
        }
        // NOLINTNEXTLINE(bugprone-empty-catch): the tooltips stay as they are; the popup does not depend on them
    } catch (const std::exception&) {
    }
}

Routine UIEventLaunchPopup::Countdown() {
    // The remaining time is read once and then lowered by one per tick. From 2.5 the label shows
    // 2.5, 1.5 and 0.5, and the step to -0.5 closes the popup; with no selection it starts at 0
    // and closes at once.
    auto selected = EventManager::SelectedEventProgression();
    float seconds = selected ? selected->pRemainingSeconds : 0;
    while (true) {
        if (seconds <= 0) {
            Close();
            co_return;
        }
        if (Timer) Timer->SetText(TimerUtility::GetFormattedTime(seconds, false));
        co_await WaitSeconds(1);
        seconds -= 1;
    }
}

void UIEventLaunchPopup::Play() {
    if (closing) return;
    // Set before the popup is cancelled, so that a countdown ending meanwhile finds Close doing
    // nothing. Otherwise it would clear the selection that PlayAndWait still needs.
    closing = true;
    auto manager = EventManager::instance.TryGet();
    if (!manager || !manager->object().ActiveInHierarchy()) return;
    manager->StartRoutine(PlayAndWait(PopupReference));
}

Routine UIEventLaunchPopup::PlayAndWait(Ref<Kelvane::Popup::Popup1Btn> popup) {
    ClickSound();
    if (popup) popup->CancelPopUp();
    // A null popup ends the wait at once. The selection is read after the wait, so an event
    // deselected in the meantime is not entered.
    co_await WaitWhile([popup] { return popup && popup->IsActiveAndEnabled(); });
    if (auto selected = EventManager::SelectedEventProgression()) EventManager::EnterEvent(selected->name);
}

void UIEventLaunchPopup::Close() {
    if (closing) return;
    closing = true;
    ClickSound();
    if (PopupReference) PopupReference->CancelPopUp();
    EventManager::ClearSelection();
}

void UIEventLaunchPopup::OnDisable() {
    if (auto barks = GameSceneTooltipManager::instance.TryGet()) {
        barks->StartShowingTooltip();
        if (barks->playerTooltip) barks->playerTooltip->StartShowingTooltip();
    }
}

} // namespace Pantrova::EventSystem
