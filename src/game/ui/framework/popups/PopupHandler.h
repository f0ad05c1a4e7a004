#pragma once
#include "base/Event.h"
#include "game/ui/framework/popups/Popup.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/popups/PopupDetails.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class EventSystem;
struct Color;
namespace Kelvane::ScreenFlow {
class ScreenFlow;
}

namespace Kelvane::Popup {

/// Opens popups from their templates over one shared dim, keeps the open ones in a stack and the waiting ones in a
/// priority queue, and closes them with an action number. A popup waits while one of at least its priority is open,
/// unless its details avoid the queue. Main thread only.
class PopupHandler : public Component {
public:
    /// Where popup templates are found, below the interface folder of the content.
    std::string folderName = "Popups/";
    List<PopupDetails> _popupList;
    Ref<ScreenFlow::ScreenFlow> _screenFlow;
    /// The template of the shared dim.
    Ref<PopupBackgroundClick> _popupBackGround;

    List<Shared<Popup>> mActivePopupList;
    std::deque<Shared<Popup>> popupQueue;
    Event<bool> isAnyPopupOpenCallback;
    float BGImageAplhaVal = 0;

    /// Invoked at the start of every cancel.
    static inline std::function<void()> onCloseAction;
    /// Told the name of a popup before the back key cancels it.
    static Event<std::string>& onBackButtonClosePopup();

    /// The queue is off until player and remote data exist, and where the remote settings switch it off.
    static bool pDisableQueue();
    int currentActivePopupCount() const { return mActivePopupList.Count(); }
    /// A popup is open, opening, or queued behind one that is: what holds screen switches back.
    bool pHasActiveOrQueuedPopups() const;
    /// The popup is open or on its way in (asked for and not yet in the open list); a queued one is neither.
    bool IsOpenOrOpening(const Shared<Popup>& popup) const;
    const std::optional<PopupDetails>& mActivepopupDetails() const { return mPopupDetails; }
    const Ref<PopupUI>& mActivePopupUIRef() const { return mActivePopupUI; }
    /// The popup shown last; kept after it has closed.
    const Shared<Popup>& mActivePopupRef() const { return mActivePopup; }
    bool isPopupAnimPending() const { return mIsPopupAnimPending; }
    /// The shared dim behind the open popups; empty while none is open.
    const Ref<PopupBackgroundClick>& SharedBackground() const { return mPopupBackgroundClick; }

    void ShowPopup(const Shared<Popup>& popup, PopupAction action, Shared<List<std::any>> params = nullptr);
    void ShowPopup(const Shared<Popup>& popup);
    /// Builds the popup's template now, hidden, so that its next showing takes it rather than building it then: for
    /// a popup that opens in a frame that should stay short, as the continue offer at a level's end. Only the game's
    /// own templates (not a live event's); nothing when one is built already or the template does not build.
    /// Answers the instance waiting for the next showing (built now or before), or nothing.
    Ref<Object> BuildAhead(const Shared<Popup>& popup);
    void HidePopup(const Shared<Popup>& popup);
    void HidePopup(const Shared<Popup>& popup, PopupAction completion);
    void HidePopupWithDelay(const Shared<Popup>& popup, float seconds);
    void HidePopupWithDelay(const Shared<Popup>& popup);
    Routine PlayOutAnimSpecific(Shared<Popup> popup);
    void CancelTopmostPopUp();
    void OnPopupbuttonclick(int action);
    void OnCancelPopUp();
    void ForceActionWithoutCancelPopup(int action);

    std::optional<PopupDetails> GetUIPopUpDetails(const std::string& popupName) const;
    /// The authored list, or the remote one once remote data is ready and the queue is on: it replaces it whole.
    List<PopupDetails> GetPopupList() const;
    Shared<Popup> GetActivePopUp(const Shared<Popup>& popup) const;
    Ref<Object> GetTopMostPopup() const;
    std::optional<std::string> GetTopMostName() const;
    bool IsAllPopupClosed() const { return mActivePopupList.empty(); }
    /// Drops every open popup at once, without actions or notifications; the queue stays.
    void Clear();
    Color SetBGColor(float alpha);
    void SetBackgroundPopupLayerIndex(const Shared<Popup>& current, const Shared<Popup>& next);
    void PopUPbackgroundHandle();
    void playBackgroundButtonSound();

protected:
    void Update() override;
    /// A screen switch is on its way to the screen it ends on: the popups a scene load left queued wait for that.
    virtual bool IsSwitchOnTheWay() const;

private:
    bool TryQueuePopup(const Shared<Popup>& popup);
    Routine startEnterPopUp(Shared<Popup> popup);
    Routine DequeueAfterClear();
    Routine PlayInAnimation();
    Routine FireTrigger(Shared<Popup> popup);
    Routine PlayOutAnimation();
    Routine TryDequeue();
    Routine HideAfter(Shared<Popup> popup, float seconds, bool endOfFrame);
    Ref<Object> LoadTemplate(const PopupDetails& details) const;
    /// The template built ahead for these details, handed over once; nothing when none was.
    Ref<Object> TakeBuiltAhead(const PopupDetails& details);
    /// A popup template of a live event's content, built inactive; nothing when it does not build.
    Ref<Object> InstantiateEventTemplate(const std::string& file) const;
    void CreateOrRaiseBackground();
    void RaiseTopmost();
    /// The last popup has gone: the dim goes and the screen takes its back key again.
    void DropBackground();
    /// Input on, listeners told, the action number reset and the queue tried.
    void FinishClose();
    void EnableInput(bool enabled);
    void EnableCurrentScreen(bool enabled);
    /// Ends a showing that never opened: its action runs as a close would.
    bool Withdraw(const Shared<Popup>& popup);
    void RunAction(const Shared<Popup>& popup);

    Ref<PopupBackgroundClick> mPopupBackgroundClick;
    List<Ref<EventSystem>> mEventSystems;
    bool mIsPopupAnimPending = false;
    std::optional<PopupDetails> mPopupDetails;
    Ref<PopupUI> mActivePopupUI;
    Shared<Popup> mActivePopup;
    int mPopupActionNumber = -1;
    /// Showings requested but not yet in the open list.
    List<Shared<Popup>> mOpening;
    /// Popups whose exit has started.
    List<Shared<Popup>> mClosing;
    /// Templates built ahead and not shown yet, by template name.
    std::vector<std::pair<std::string, Ref<Object>>> mBuiltAhead;
    /// Clear left popups queued with none open: they wait for the next close without holding screens back.
    bool mQueueStrandedByClear = false;

public:
    AUTHORED(PopupHandler, folderName, _popupList, _screenFlow, _popupBackGround)
};

} // namespace Kelvane::Popup
