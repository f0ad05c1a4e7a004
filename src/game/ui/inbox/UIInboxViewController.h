#pragma once
#include "base/Event.h"
#include "engine/animation/tween/AnimationCurve.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/inbox/MessageViews.h"

#include <deque>
#include <set>
#include <string>

class Animator;
class CanvasGroup;
class RectTransform;
class Scrollbar;

namespace TarvoConnect::Inbox {

/// The inbox screen inside the inbox popup: the list of the player's mail, loaded at once or page by page with
/// pull-to-refresh, the open message in the default view or in a downloaded layout, and reading, claiming and
/// deleting. Opened for a direct message it shows only that message, with no way back to a list. The host (the
/// popup) listens to its events and does the sound, the popups, the analytics and the granting.
class UIInboxViewController : public Component {
public:
    /// The screen's key on the content network.
    static constexpr const char* ScreenKey = "UIInboxScreen.prefab";

    Ref<RectTransform> content;
    Ref<RectTransform> contentAnimation;
    Ref<RectTransform> contentList;
    Ref<UIMessageView> messageView;
    Ref<DynamicMessageScrollView> dynamicMessageScrollView;
    Ref<Scrollbar> messagesScrollbar;
    Ref<Animator> animator;
    Ref<Object> close;
    Ref<Object> loading;
    Ref<Object> status;
    Ref<CanvasGroup> messagesGroup;

    bool preload = true;
    bool skipDeleteTransition = true;
    AnimationCurve deleteAnimationCurve = AnimationCurve::EaseInOut();
    float speed = 2;
    int pageSize = 10;
    float pageLoadLimit = 0.4f;
    float offsetYTarget = 800;
    std::string transistInState = "SlideIn";
    std::string transistOutState = "SlideOut";
    float loadMessageLimit = 1.03f;

    Event<> OnClickSFXDelegate;
    Event<> OnNoInternet;
    MessageEvent OpenMessageDelegate;
    MessageEvent CloseMessageDelegate;
    KeyPairEvent ClaimMessageDelegate;
    KeyPairEvent OnClaimReward;
    Event<> OnClose;

    /// The direct message to show; set by the inbox manager before the popup opens.
    static inline Shared<MessageDetail> pDirectMessage;
    bool canGoBack = true;
    List<Shared<MessageDetail>> messages;
    int pageNumber = 0;
    bool read = false;
    Shared<MessageDetail> currentMessage;
    Ref<UIMessageView> assetMessageView;
    std::deque<Shared<MessageDetail>> demonMessages;
    Shared<MessageDetail> demonMessage;

    void OnOpenMessage(Shared<MessageDetail> message);
    void RemoveMessage(Shared<MessageDetail> message);
    void OnBack();
    void ClaimReward(Shared<MessageDetail> message);
    void DeleteMessage(Shared<MessageDetail> message);
    void Close();
    void RefreshMessage();
    void OnScrollbarValueChanges(float value);
    void OnScrollBarValueChangeForLoadingNewMessgae(float value);

    /// The loaded message of that id, if any.
    Shared<MessageDetail> Find(const std::string& id) const;
    /// A claim or delete of the message is on its way.
    bool IsBusy(const std::string& id) const { return claiming.contains(id) || deleting.contains(id); }

    AUTHORED(UIInboxViewController, content, contentAnimation, contentList, messageView, dynamicMessageScrollView,
             messagesScrollbar, animator, close, loading, status, messagesGroup, preload, skipDeleteTransition, speed,
             pageSize, pageLoadLimit, offsetYTarget, transistInState, transistOutState, loadMessageLimit)
    OPERATIONS(UIInboxViewController, OnBack, Close, RefreshMessage)

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine StartScreen();
    Routine RemovalLoop();
    Routine Preload();
    Routine LoadFirstPage();
    Routine LoadNextPage();
    Routine Refresh();
    Routine LoadCustomLayout(Shared<MessageDetail> message);
    Routine DeleteAnimation();
    void Open(const Shared<MessageDetail>& message);
    void ShowDefaultView(const Shared<MessageDetail>& message);
    float CloseMessage();
    void Remove(const Shared<MessageDetail>& message);
    void BindDisplayOrder();
    void BindLoadOrder();
    void BlockList(bool blocked);
    void ShowStatus();
    void UpdateNewMailFlag();
    bool Online() const;
    void ListenForNextPage(bool listen);
    void ListenForRefresh(bool listen);
    void ConnectView(const Ref<UIMessageView>& view);
    /// Closes the message of a failed claim: back to the list, or the screen closes in direct mode.
    void AfterFailedClaim();

    std::set<std::string> claiming, deleting;
    ListenerId nextPageListener{}, refreshListener{};
    bool closedByClose = false;
    bool pagingBusy = false;
};

} // namespace TarvoConnect::Inbox
