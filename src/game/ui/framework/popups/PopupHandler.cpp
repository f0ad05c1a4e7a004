/*
 * Opens, stacks, queues and closes popups over the current screen. ShowPopup puts a record either
 * into the priority queue or into the opening list, from which startEnterPopUp loads the template,
 * sets it up and moves the record to the active list, whose last entry is the topmost. A close
 * plays the exit, runs the popup's action, destroys the instance, raises what lies beneath or
 * drops the background, and lets TryDequeue open what waits. These steps are routines spread over
 * frames, so a record's place in the opening, active, closing and queue lists decides whether a
 * resumed step still applies.
 */
#include "game/ui/framework/popups/PopupHandler.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/PopupLink.h"

#include "base/Text.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/localization/Localize.h"
#include "game/events/EventManager.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"

#include <algorithm>

namespace Kelvane::Popup {

REGISTER(PopupHandler)

namespace {
/// A template name stays inside the resource folders: no parent steps, no root, no drive or backslash.
bool IsSafeTemplateName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The `<=` lets the loop also visit the empty part after a trailing slash: in "shop/" the
    // second part starts at 5, the length of the name, is empty, and the name is refused. "a//b"
    // is refused for the same reason.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        auto part = std::string_view(name).substr(start, end - start);
        if (part == ".." || part == "." || part.empty()) return false;
        start = end + 1;
    }
    return true;
}

// Looks for the shared record itself, not for its name, and removes one entry at most. The result
// tells whether there was one.
template <class Container>
bool RemoveFirst(Container& items, const Shared<Popup>& popup) {
    auto found = std::find(items.begin(), items.end(), popup);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

template <class Container>
bool Holds(const Container& items, const Shared<Popup>& popup) {
    return std::find(items.begin(), items.end(), popup) != items.end();
}
} // namespace

// The function-local static is created at first use, so listeners can subscribe before a handler
// exists, and one event serves all handlers.
Event<std::string>& PopupHandler::onBackButtonClosePopup() {
    static Event<std::string> event;
    return event;
}

// True, which means no queueing, is the answer until the remote data and its functionality
// controls are there. Until then popups open over one another at once.
bool PopupHandler::pDisableQueue() {
    if (!DataProvider::instance || !DataProvider::instance->remoteDataHandler) return true;
    const auto& handler = *DataProvider::instance->remoteDataHandler;
    if (!handler.GetRemoteData()) return true;
    auto controls = handler.GetFunctionalityControls();
    if (!controls) return true;
    return controls->disablePopupQueue;
}

bool PopupHandler::pHasActiveOrQueuedPopups() const {
    // Popups left queued by Clear wait for the next close and hold nothing back while none is open.
    return !mActivePopupList.empty() || !mOpening.empty() || (!popupQueue.empty() && !mQueueStrandedByClear);
}

// An opening popup is matched by its record, an open one by its name through GetActivePopUp.
bool PopupHandler::IsOpenOrOpening(const Shared<Popup>& popup) const {
    return popup && (Holds(mOpening, popup) || GetActivePopUp(popup));
}

List<PopupDetails> PopupHandler::GetPopupList() const {
    // pDisableQueue gives true when the data provider or its remote handler is missing, so whoever
    // gets past this line can use both pointers without a test. The handler's own list therefore
    // serves whenever the queue is off, too.
    if (pDisableQueue() || !RemoteConfigController::pIsReadyToUse) return _popupList;
    auto remote = DataProvider::instance->remoteDataHandler->GetPopupDetails();
    return remote ? remote->popups : _popupList;
}

// Gives a copy, because the list searched is itself a temporary that ends with the loop. The first
// entry of that name wins.
std::optional<PopupDetails> PopupHandler::GetUIPopUpDetails(const std::string& popupName) const {
    for (const auto& details : GetPopupList())
        if (details._name == popupName) return details;
    return std::nullopt;
}

// Action and parameters sit on the shared record, so a second request for the same popup replaces
// those of the first, even while that one is queued or open. Null parameters become an empty list.
void PopupHandler::ShowPopup(const Shared<Popup>& popup, PopupAction action, Shared<List<std::any>> params) {
    popup->popupAction = std::move(action);
    popup->popupParamsData = params ? params : MakeShared<List<std::any>>();
    ShowPopup(popup);
}

void PopupHandler::ShowPopup(const Shared<Popup>& popup) {
    if (TryQueuePopup(popup)) return;
    // Listed before the routine starts, because the routine gives up when the record is no longer
    // in this list; that is how Withdraw cancels a showing that still waits.
    mOpening.push_back(popup);
    StartRoutine(startEnterPopUp(popup));
}

// Makes a Default popup's instance before it is asked for and keeps it inactive under its prefab
// name until startEnterPopUp takes it. Asking again gives the same live instance. The result is
// empty for an unknown popup, for event templates, for a failed load and without a screen flow.
Ref<Object> PopupHandler::BuildAhead(const Shared<Popup>& popup) {
    auto details = popup ? GetUIPopUpDetails(popup->popupName()) : std::nullopt;
    if (!details || details->_popupType != PopupType::Default || !_screenFlow) return {};
    for (const auto& [prefab, instance] : mBuiltAhead)
        if (prefab == details->_prefabName && instance && !instance->IsDestroyed()) return instance;
    auto instance = LoadTemplate(*details);
    if (!instance) return {};
    mBuiltAhead.emplace_back(details->_prefabName, instance);
    // Its texts in the player's language, and the digits and signs of the counts it fills in, are rasterised ahead,
    // a few a frame, rather than all in its first drawing.
    for (const auto& localize : instance->GetComponentsInChildren<Localize>(true))
        localize->Translate();
    for (const auto& label : instance->GetComponentsInChildren<Label>(true)) {
        const std::string& text = label->GetText();
        // An empty label is taken for a count that is filled in later. So "" and "x3" pass the
        // digits and signs, while "Close" passes an empty string.
        bool count = text.empty() || std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        label->PrimeGlyphs(count ? "0123456789+-:%" : "");
    }
    return instance;
}

// Sweeps the whole list on the way: entries whose instance is destroyed go too, and a second live
// match stays for a later showing.
Ref<Object> PopupHandler::TakeBuiltAhead(const PopupDetails& details) {
    Ref<Object> taken;
    for (auto it = mBuiltAhead.begin(); it != mBuiltAhead.end();) {
        bool gone = !it->second || it->second->IsDestroyed();
        if (!gone && !taken && it->first == details._prefabName) {
            taken = it->second;
            // Only the entry is erased and the object lives on, so one instance is handed out
            // once.
            gone = true;
        }
        it = gone ? mBuiltAhead.erase(it) : it + 1;
    }
    return taken;
}

// True means that the popup was queued and must not open now. It opens at once when the queue is
// off, nothing is active, it outranks the active popup or its details avoid the queue. Over an
// active popup of priority 5, a 6 opens while a 5 or a 3 waits.
bool PopupHandler::TryQueuePopup(const Shared<Popup>& popup) {
    if (pDisableQueue()) return false;
    auto details = GetUIPopUpDetails(popup->popupName());
    // Kept on the record because the queue is sorted by it and TryDequeue compares it. A popup
    // without details keeps the value it had, 0 at first.
    if (details) popup->priority = details->_priority;
    if (!mActivePopupUI || !mPopupDetails) return false;
    if (mPopupDetails->_priority < popup->priority) return false;
    if (details && details->_avoidQueue) return false;
    // The queue stays in descending priority; equal priorities keep their arrival order.
    auto after = std::find_if(popupQueue.begin(), popupQueue.end(),
                              [&popup](const Shared<Popup>& queued) { return queued->priority < popup->priority; });
    // With 9, 5, 5, 2 waiting, a new 5 goes in before the 2. With nothing lower in the queue the
    // position is its end.
    popupQueue.insert(after, popup);
    return true;
}

// The bare name and the name joined to the folder are both checked, as the joined one is loaded. A
// failed load is logged and becomes an empty Ref, so it ends in startEnterPopUp's cleanup and not
// in an exception.
Ref<Object> PopupHandler::LoadTemplate(const PopupDetails& details) const {
    if (!IsSafeTemplateName(details._prefabName) || !IsSafeTemplateName(folderName + details._prefabName)) return {};
    try {
        // Templates are authored inactive, so that nothing wakes before the handler has set the popup up.
        auto instance =
            SceneLoader::Instantiate("ui/" + folderName + details._prefabName, _screenFlow->GetPopupUIParent());
        instance->SetActive(false);
        return instance;
    } catch (const std::exception& e) {
        QelDebug::Log(e.what(), "Popup");
        return {};
    }
}

Ref<Object> PopupHandler::InstantiateEventTemplate(const std::string& file) const {
    try {
        auto instance = SceneLoader::InstantiateFile(file, _screenFlow->GetPopupUIParent());
        instance->SetActive(false);
        return instance;
    } catch (const std::exception& e) {
        QelDebug::Log(e.what(), "Popup");
        return {};
    }
}

// One background serves all open popups. With none open a new copy is made in place of a leftover
// one; otherwise the existing one moves to the front, and the entering popup is then put above it,
// so that the dim covers the popups beneath.
void PopupHandler::CreateOrRaiseBackground() {
    if (mActivePopupList.empty() || !mPopupBackgroundClick) {
        if (mPopupBackgroundClick) Destroy(mPopupBackgroundClick->ObjectRef());
        auto copy = Instantiate(_popupBackGround->ObjectRef(), Vec3{}, 0, {});
        copy->SetParent(_screenFlow->GetPopupUIParent(), false);
        copy->SetActive(true);
        mPopupBackgroundClick = copy->GetComponent<PopupBackgroundClick>();
        mPopupBackgroundClick->popUpHandler = Ref(this);
        // The authored alpha is remembered here because SetBGColor writes over it, with 0 for
        // popups that want no visible background.
        BGImageAplhaVal = mPopupBackgroundClick->background ? mPopupBackgroundClick->background->color.a : 0;
    } else
        mPopupBackgroundClick->ObjectRef()->SetAsLastSibling();
}

// Takes the record by value, so the routine keeps it through its waits.
Routine PopupHandler::startEnterPopUp(Shared<Popup> popup) {
    // PlayInAnimation and PlayOutAnimation share one pending flag and one input switch, so an
    // entry waits until the running one has finished.
    while (mIsPopupAnimPending)
        co_await WaitFrame();
    if (!Holds(mOpening, popup)) co_return; // withdrawn by a hide while it waited
    auto details = GetUIPopUpDetails(popup->popupName());
    // Details and background change before the load, so their former state is noted here for the
    // case that no instance comes.
    auto before = mPopupDetails;
    bool hadBackground = static_cast<bool>(mPopupBackgroundClick);
    Ref<Object> instance;
    if (details) {
        mPopupDetails = details;
        CreateOrRaiseBackground();
        // An event popup finds no schedule when no event is active; it then goes the way of the
        // ordinary templates below.
        const auto* live = details->_popupType == PopupType::Default ? nullptr : EventManager::FirstActiveSchedule();
        if (live) {
            // The template is the live event's own: it comes from the event's content, and may not come at all.
            std::optional<std::string> file;
            auto take = [&file](std::optional<std::string> given) { file = std::move(given); };
            Pantrova::EventSystem::EventOnTheFlyManager loader;
            if (details->_popupType == PopupType::EventScene)
                co_await loader.GetEventScenePrefab(details->_prefabName, *live, take);
            else
                co_await loader.GetEventDependentPrefab(details->_prefabName, *live, take);
            co_await WaitEndOfFrame();
            // The fetch can take many frames, and a hide may have withdrawn the popup meanwhile.
            // Then nothing is made, and the cleanup below puts everything back.
            if (file && Holds(mOpening, popup)) instance = InstantiateEventTemplate(*file);
        } else {
            instance = TakeBuiltAhead(*details);
            if (!instance) instance = LoadTemplate(*details);
        }
        if (!instance) QelDebug::LogError(details->_prefabName + " :: popup not available in Resources");
    } else
        QelDebug::LogError(popup->popupName() + " :: popup has no details");
    Ref<PopupUI> ui = instance ? instance->GetComponent<PopupUI>() : Ref<PopupUI>();
    if (!ui) {
        // Nothing opens: the dim and the active details go back to how they were, and the queue goes on.
        if (instance) DestroyImmediate(instance);
        // Only a background made by this very attempt is removed; one that was there before still
        // serves the popups beneath.
        if (!hadBackground && mPopupBackgroundClick) {
            Destroy(mPopupBackgroundClick->ObjectRef());
            mPopupBackgroundClick = {};
        }
        mPopupDetails = before;
        RemoveFirst(mOpening, popup);
        // With other popups open, the queue gets its turn when one of them closes.
        if (mActivePopupList.empty()) StartRoutine(TryDequeue());
        co_return;
    }
    mActivePopupUI = ui;
    SetBGColor(ui->isBackgroundVisible ? BGImageAplhaVal : 0);
    // Parameters, handler and instance are set before SetActive(true), because activation wakes
    // the popup's components and their OnEnable may already need them.
    ui->popupParamsData = popup->popupParamsData;
    ui->uiPopupHandler = Ref(this);
    popup->popupObject = instance;
    instance->SetAsLastSibling();
    instance->SetActive(true);
    EnableCurrentScreen(false);
    if (popup->myPopupDictionary)
        ui->SetDictionaryData(*popup->myPopupDictionary); // NOLINT(bugprone-unchecked-optional-access): checked first
    // The record moves from opening to active without a wait in between, so a hide finds it in one
    // of the two lists.
    RemoveFirst(mOpening, popup);
    mActivePopupList.push_back(popup);
    mQueueStrandedByClear = false;
    // With three popups open this passes index 1, the one the new popup covers.
    if (mActivePopupList.Count() > 1)
        SetBackgroundPopupLayerIndex(mActivePopupList[mActivePopupList.Count() - 2], popup);
    // EnableInput reaches only the event systems gathered here, so they are gathered before the
    // entry animation turns input off.
    mEventSystems = FindObjectsOfType<EventSystem>();
    // The value answers whether all popups are closed, hence false on opening; FinishClose passes
    // the same answer after a close.
    isAnyPopupOpenCallback(false);
    co_await PlayInAnimation();
    if (Holds(mActivePopupList, popup)) mActivePopup = popup; // not when it was closed during its entry
    StartRoutine(FireTrigger(popup));
}

Routine PopupHandler::FireTrigger(Shared<Popup> popup) {
    while (mIsPopupAnimPending)
        co_await WaitFrame();
    // Popups of this game's own that the trigger rules cannot name are left out with a note.
    Popups kind = Popups::None;
    if (!TryParseEnum(popup->popupName(), kind)) {
        QelDebug::Log(" Exception = Requested value '" + popup->popupName() + "' was not found in the enumeration", "");
        co_return;
    }
    if (kind == Popups::None) co_return;
    if (auto triggers = TriggerManager::instance.TryGet()) triggers->ChangePopup(kind);
}

// While the flag is up, the back key and background taps are ignored and further entries wait. A
// popup without an animation passes through without a wait.
Routine PopupHandler::PlayInAnimation() {
    mIsPopupAnimPending = true;
    EnableInput(false);
    if (mActivePopupUI && mActivePopupUI->animExists()) co_await mActivePopupUI->PlayInAnim();
    EnableInput(true);
    mIsPopupAnimPending = false;
}

// Handles a popup in whatever state it is: one already closing is left alone, one queued or
// opening is withdrawn, an open one plays its exit. For one in none of these states the routine
// only releases input and gives the queue its turn.
void PopupHandler::HidePopup(const Shared<Popup>& popup) {
    if (Holds(mClosing, popup)) return; // already closing: that close runs once
    if (Withdraw(popup)) return;
    StartRoutine(PlayOutAnimSpecific(popup));
}

// The completion takes the place of the action given at the showing, which then does not run,
// except when that popup is already closing with an action set.
void PopupHandler::HidePopup(const Shared<Popup>& popup, PopupAction completion) {
    if (Holds(mClosing, popup) && popup->popupAction) {
        // A second hide during the exit: its completion runs at that one close, after the first one's.
        popup->popupAction = [first = popup->popupAction, completion](int action) {
            // Needs no test, because this branch is taken only with an action set.
            first(action);
            if (completion) completion(action);
        };
    } else
        popup->popupAction = std::move(completion);
    HidePopup(popup);
}

// Cancels a showing that has not opened yet; its action still runs. An open popup gives false,
// since it needs the full close. The opening list is searched only when the queue does not hold
// the record.
bool PopupHandler::Withdraw(const Shared<Popup>& popup) {
    if (Holds(mActivePopupList, popup)) return false;
    if (!RemoveFirst(popupQueue, popup) && !RemoveFirst(mOpening, popup)) return false;
    RunAction(popup);
    mPopupActionNumber = -1;
    return true;
}

void PopupHandler::RunAction(const Shared<Popup>& popup) {
    if (!popup->popupAction) return;
    // Taken off the record before it runs, so it runs once, and the action may show the same popup
    // again with a new action that this call does not clear.
    auto action = std::move(popup->popupAction);
    popup->popupAction = nullptr;
    action(mPopupActionNumber);
}

void PopupHandler::HidePopupWithDelay(const Shared<Popup>& popup, float seconds) {
    StartRoutine(HideAfter(popup, seconds, false));
}

// Waits for the end of the frame; the 0 seconds are not used then.
void PopupHandler::HidePopupWithDelay(const Shared<Popup>& popup) {
    StartRoutine(HideAfter(popup, 0, true));
}

Routine PopupHandler::HideAfter(Shared<Popup> popup, float seconds, bool endOfFrame) {
    if (endOfFrame)
        co_await WaitEndOfFrame();
    else
        co_await WaitRealSeconds(seconds);
    HidePopup(popup);
}

// Needs at least one open popup, because back() on an empty list is undefined; both callers test
// that first.
void PopupHandler::RaiseTopmost() {
    mActivePopup = mActivePopupList.back();
    if (mActivePopup->popupObject) {
        mActivePopup->popupObject->SetAsLastSibling();
        auto ui = mActivePopup->popupObject->GetComponent<PopupUI>();
        SetBGColor(ui && ui->isBackgroundVisible ? BGImageAplhaVal : 0);
    }
    // Two nulls switch the background's own sorting off again.
    SetBackgroundPopupLayerIndex(nullptr, nullptr);
}

// Closes the given popup, topmost or not, whereas PlayOutAnimation closes the active one.
Routine PopupHandler::PlayOutAnimSpecific(Shared<Popup> popup) {
    if (mActivePopupList.empty() || !Holds(mActivePopupList, popup)) {
        QelDebug::Log("Condition Not Satisfied.......... Hiding............\tPopup name = " + popup->popupName());
        // There is nothing to close, but input and the animation flag are released and the queue
        // gets its turn all the same.
        EnableInput(true);
        mIsPopupAnimPending = false;
        StartRoutine(TryDequeue());
        co_return;
    }
    Shared<Popup> closing = GetActivePopUp(popup);
    if (!closing) closing = mActivePopupList.back();
    mActivePopup = closing;
    // Marks the close as running for the length of the exit, so that neither HidePopup nor
    // PlayOutAnimation starts a second one.
    mClosing.push_back(closing);
    if (closing->popupObject)
        if (auto ui = closing->popupObject->GetComponent<PopupUI>(); ui && ui->animExists()) co_await ui->PlayOutAnim();
    RemoveFirst(mClosing, closing);
    // The action runs before the popup leaves the active list and is destroyed. A popup shown from
    // inside it is therefore still ranked against the closing one and may be queued, to be opened
    // by the TryDequeue that FinishClose starts.
    RunAction(closing);
    RemoveFirst(mActivePopupList, closing);
    if (closing->popupObject) Destroy(closing->popupObject);
    if (!mActivePopupList.empty())
        RaiseTopmost();
    else
        DropBackground();
    FinishClose();
}

void PopupHandler::DropBackground() {
    if (mPopupBackgroundClick) Destroy(mPopupBackgroundClick->ObjectRef());
    mPopupBackgroundClick = {};
    EnableCurrentScreen(true);
}

void PopupHandler::FinishClose() {
    EnableInput(true);
    isAnyPopupOpenCallback(IsAllPopupClosed());
    // Reset only after the action has received it, so that a later hide from code does not report
    // an old button.
    mPopupActionNumber = -1;
    mIsPopupAnimPending = false;
    StartRoutine(TryDequeue());
}

void PopupHandler::CancelTopmostPopUp() {
    mPopupActionNumber = -1;
    OnCancelPopUp();
}

// The number waits in the handler through the exit animation; RunAction hands it to the popup's
// action at the end.
void PopupHandler::OnPopupbuttonclick(int action) {
    mPopupActionNumber = action;
    OnCancelPopUp();
}

void PopupHandler::OnCancelPopUp() {
    // Runs at once, before the exit, while the popup's own action waits until the exit has played.
    if (onCloseAction) onCloseAction();
    StartRoutine(PlayOutAnimation());
}

Routine PopupHandler::PlayOutAnimation() {
    mIsPopupAnimPending = true;
    EnableInput(false);
    if (mActivePopupList.empty()) {
        EnableInput(true);
        mIsPopupAnimPending = false;
        StartRoutine(TryDequeue());
        co_return;
    }
    // Gathered before the exit, because a Clear during it would empty the list, and the event sent
    // below could no longer tell what was open.
    std::string names;
    for (const auto& open : mActivePopupList)
        names += " , " + open->popupName();
    // The active popup may be one that has closed since (a hide of a popup no longer open lets input through while
    // the next one enters): then the topmost, the one a back or a background tap is meant for, closes.
    Shared<Popup> closing =
        mActivePopup && Holds(mActivePopupList, mActivePopup) ? mActivePopup : mActivePopupList.back();
    mActivePopup = closing;
    if (Holds(mClosing, closing)) {
        // Its close already runs; a second one would remove and notify twice.
        EnableInput(true);
        mIsPopupAnimPending = false;
        co_return;
    }
    mClosing.push_back(closing);
    // Noted before the exit, as it is the state at the start of the close that decides below
    // whether the popups beneath are raised.
    bool instanceGone = !closing->popupObject;
    if (!instanceGone)
        if (auto ui = closing->popupObject->GetComponent<PopupUI>(); ui && ui->animExists()) co_await ui->PlayOutAnim();
    RemoveFirst(mClosing, closing);
    RunAction(closing);
    // The list held this popup before the exit, so it is empty only when something like Clear
    // emptied it meanwhile. Nothing is left to remove then.
    if (mActivePopupList.empty())
        QelTechEvents::FireEvent("PlayOutAnimationFails", names);
    else {
        RemoveFirst(mActivePopupList, closing);
        if (closing->popupObject) Destroy(closing->popupObject);
        if (!mActivePopupList.empty()) {
            if (!instanceGone)
                RaiseTopmost();
            else
                QelDebug::LogError("mActivePopup Does not contain popupui(Play Out)");
        } else
            DropBackground();
    }
    FinishClose();
}

// Runs the topmost popup's action while the popup stays open. The action is not taken off the
// record, so it runs again when the popup closes.
void PopupHandler::ForceActionWithoutCancelPopup(int action) {
    if (!mActivePopup || !mActivePopup->popupAction) return;
    mActivePopup = mActivePopupList.back();
    if (mActivePopup->popupAction) mActivePopup->popupAction(action);
    isAnyPopupOpenCallback(IsAllPopupClosed());
    mPopupActionNumber = -1;
}

// Gives the queue its turn. With popups still open it makes the topmost the one TryQueuePopup
// compares with, and opens the front of the queue only over a lower one: a waiting 7 opens over a
// 5, a waiting 5 stays. With none open, the front opens after the end of the frame, once no scene
// switch is on the way.
Routine PopupHandler::TryDequeue() {
    if (pDisableQueue()) co_return;
    if (!mActivePopupList.empty()) {
        mActivePopupUI = mActivePopupList.back()->popupObject
                             ? mActivePopupList.back()->popupObject->GetComponent<PopupUI>()
                             : Ref<PopupUI>();
        mPopupDetails = GetUIPopUpDetails(mActivePopupList.back()->popupName());
        // A popup that waited only for the one that has just gone, such as a message asked for while a wait's
        // popup stood over the popup it answers, opens now over the one left on top, which it outranks.
        if (!popupQueue.empty() && mPopupDetails && popupQueue.front()->priority > mPopupDetails->_priority) {
            auto next = popupQueue.front();
            popupQueue.pop_front();
            QelDebug::Log("Popup Dequeue => " + next->popupName());
            // The comparison above is as strict as the one in TryQueuePopup, so the popup is not
            // sent back into the queue.
            ShowPopup(next);
        }
        co_return;
    }
    // Cleared before the wait, so a popup asked for meanwhile opens directly. The test after the
    // wait sees it as opening or open and leaves the queue alone.
    mActivePopupUI = {};
    mPopupDetails.reset();
    co_await WaitEndOfFrame();
    if (popupQueue.empty() || !mActivePopupList.empty() || !mOpening.empty()) co_return;
    // What a scene load left queued waits for the switch's last screen (DequeueAfterClear takes it up there).
    if (mQueueStrandedByClear && IsSwitchOnTheWay()) co_return;
    // A switch the closed popup started (its button's way into another restaurant) may load another scene, which
    // would take a popup opened now with it: the queue waits for the switch to end. A scene load on the way hands
    // the queue to DequeueAfterClear.
    if (IsSwitchOnTheWay()) {
        while (IsSwitchOnTheWay() && !mQueueStrandedByClear)
            co_await WaitFrame();
        // Asked again, because popups may have opened, or the queue may have emptied, during the
        // wait.
        if (mQueueStrandedByClear || popupQueue.empty() || !mActivePopupList.empty() || !mOpening.empty()) co_return;
    }
    auto next = popupQueue.front();
    popupQueue.pop_front();
    QelDebug::Log("Popup Dequeue => " + next->popupName());
    ShowPopup(next);
}

// Compares names, so another record of the same name also finds the open one. Null when none is
// open under that name.
Shared<Popup> PopupHandler::GetActivePopUp(const Shared<Popup>& popup) const {
    for (const auto& open : mActivePopupList)
        if (open->popupName() == popup->popupName()) return open;
    return nullptr;
}

Ref<Object> PopupHandler::GetTopMostPopup() const {
    if (mActivePopupList.empty()) return {};
    QelDebug::Log("*** name :" + mActivePopupList.back()->popupName());
    return mActivePopupList.back()->popupObject;
}

std::optional<std::string> PopupHandler::GetTopMostName() const {
    if (mActivePopupList.empty()) return std::nullopt;
    return mActivePopupList.back()->popupName();
}

// Drops the open popups at once, without their exits and without running their actions. Queued
// popups are kept, and those still opening are left to their routines.
void PopupHandler::Clear() {
    if (mPopupBackgroundClick) Destroy(mPopupBackgroundClick->ObjectRef());
    mPopupBackgroundClick = {};
    if (mActivePopupList.empty()) {
        // Nothing to drop, but what waits in the queue still waits for the scene the switch ends on, without holding
        // the switch back behind it.
        if (!popupQueue.empty() && !mQueueStrandedByClear) {
            // The flag also keeps a repeated Clear from starting a second routine for the same
            // queue.
            mQueueStrandedByClear = true;
            StartRoutine(DequeueAfterClear());
        }
        return;
    }
    for (const auto& open : mActivePopupList)
        if (open->popupObject) Destroy(open->popupObject);
    mActivePopupList.clear();
    mClosing.clear();
    mActivePopup = nullptr;
    mActivePopupUI = {};
    mPopupDetails.reset();
    // Popups waiting to enter loop on this flag, so it must not stay up for an animation whose
    // popup is gone.
    mIsPopupAnimPending = false;
    mQueueStrandedByClear = !popupQueue.empty();
    if (auto link = PopupLink::instance) link->allPopupClosed = true;
    // The popups queued before a scene load open once the new scene's first frame has run, not only after some
    // later popup closes.
    if (!popupQueue.empty()) StartRoutine(DequeueAfterClear());
}

Routine PopupHandler::DequeueAfterClear() {
    // Not over a scene the switch only passes through: the next scene's load would take the popup with it.
    do
        co_await WaitFrame();
    while (mQueueStrandedByClear && IsSwitchOnTheWay());
    co_await TryDequeue();
}

bool PopupHandler::IsSwitchOnTheWay() const {
    return _screenFlow && _screenFlow->isSwitchPending();
}

// Changes the alpha only and keeps the rest of the colour; without a background the result is a
// default colour.
Color PopupHandler::SetBGColor(float alpha) {
    if (!mPopupBackgroundClick || !mPopupBackgroundClick->background) return Color{};
    auto color = mPopupBackgroundClick->background->color;
    color.a = alpha;
    mPopupBackgroundClick->background->SetColor(color);
    return color;
}

// Decides whether the background gets its own sorting while `next` opens; `current` is only tested
// for being there. iapFailedPopup over an open OfferPackPannelPopup turns it on, over an unrelated
// popup it stays off. An open EventLevelRewardsPopupRevamp turns it on for every `next`, itself
// included, as the new popup is already in the active list.
void PopupHandler::SetBackgroundPopupLayerIndex(const Shared<Popup>& current, const Shared<Popup>& next) {
    if (!mPopupBackgroundClick) return;
    auto canvas = mPopupBackgroundClick->GetComponent<Canvas>();
    if (!canvas) return;
    auto isOpen = [this](std::string_view name) {
        return std::any_of(mActivePopupList.begin(), mActivePopupList.end(),
                           [name](const Shared<Popup>& open) { return open->popupName() == name; });
    };
    bool on = false;
    if (current && next) {
        const auto& name = next->popupName();
        bool overStore = name == "PurchaseProcessingPopup" || name == "iapFailedPopup" ||
                         name == "dummyPurchaseCallback" || name == "noInternetPopup";
        on = (overStore && (isOpen("OfferPackPannelPopup") || isOpen("EventKeyRewardsPopup"))) ||
             isOpen("EventLevelRewardsPopupRevamp");
    }
    canvas->overrideSorting = on;
    if (on) {
        canvas->sortingLayerName = "UI";
        canvas->sortingOrder = 22;
    }
}

// A tap counts for the topmost popup and closes it only when its PopupUI allows that and no
// animation runs.
void PopupHandler::PopUPbackgroundHandle() {
    if (mActivePopupList.empty()) return;
    mPopupDetails = GetUIPopUpDetails(mActivePopupList.back()->popupName());
    auto ui = mActivePopupList.back()->popupObject ? mActivePopupList.back()->popupObject->GetComponent<PopupUI>()
                                                   : Ref<PopupUI>();
    if (ui && ui->isBackgroundTapCancel() && !mIsPopupAnimPending) {
        mPopupActionNumber = -1;
        OnCancelPopUp();
    }
}

void PopupHandler::playBackgroundButtonSound() {
    if (mActivePopupUI && !mActivePopupUI->backgroundTapClickSound.empty() &&
        mActivePopupUI->backgroundTapClickSource) {
        mActivePopupUI->backgroundTapClickSource->clip = mActivePopupUI->backgroundTapClickSound;
        mActivePopupUI->backgroundTapClickSource->Play();
    }
}

void PopupHandler::Update() {
    if (!Input::GetKeyDown(Key::Escape) || mActivePopupList.empty()) return;
    const auto& top = mActivePopupList.back();
    mPopupDetails = GetUIPopUpDetails(top->popupName());
    auto ui = top->popupObject ? top->popupObject->GetComponent<PopupUI>() : Ref<PopupUI>();
    if (ui && ui->isDeviceBackButtonCancel() && !mIsPopupAnimPending && !UITutorialManager::TourActive()) {
        // Sent before the close starts, so listeners hear the name while the popup is still open.
        onBackButtonClosePopup()(top->popupName());
        mPopupActionNumber = -1;
        OnCancelPopUp();
    }
}

// Skips event systems that have gone since they were gathered; before the first popup opens the
// list is empty and nothing changes.
void PopupHandler::EnableInput(bool enabled) {
    for (auto& system : mEventSystems)
        if (system) system->SetEnabled(enabled);
}

void PopupHandler::EnableCurrentScreen(bool enabled) {
    if (!_screenFlow) return;
    if (auto screen = _screenFlow->currentScreen(); screen && screen->screenUI) screen->screenUI->SetEnabled(enabled);
}

} // namespace Kelvane::Popup
