/*
 * Runs the inbox screen: it loads messages into one shared list, binds that list to the scroll
 * view, opens a message in the default view or a loaded layout, and sends the read, claim and
 * delete requests. Start connects the view events and runs StartScreen, which fills the list or
 * opens the direct message and then goes on into RemovalLoop. Deleted and expired list messages
 * wait in demonMessages until that loop takes them out. Answers can arrive after the list has
 * changed, so their handlers keep the id and look the message up again with Find. canGoBack tells
 * list mode from direct mode, and the closing paths branch on it.
 */
#include "game/ui/inbox/UIInboxViewController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tween.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/online/inbox/InboxManager.h"
#include "game/online/inbox/InboxService.h"
#include "game/ui/inbox/InboxPendingClaims.h"
#include "platform/net/Reachability.h"

#include <algorithm>
#include <memory>

namespace TarvoConnect::Inbox {

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Moves the records out, so the page keeps its size but its messages are left moved-from. Callers
// may still test size() afterwards, but must not read the entries.
List<Shared<MessageDetail>> Wrapped(List<MessageDetail>& page) {
    List<Shared<MessageDetail>> wrapped;
    for (auto& message : page)
        wrapped.push_back(MakeShared<MessageDetail>(std::move(message)));
    return wrapped;
}

} // namespace

void UIInboxViewController::Start() {
    if (dynamicMessageScrollView) {
        dynamicMessageScrollView->OnClickMessage.Add(*this, [this](Shared<MessageDetail> m) { OnOpenMessage(m); });
        dynamicMessageScrollView->OnRemoveMessage.Add(*this, [this](Shared<MessageDetail> m) { RemoveMessage(m); });
    }
    ConnectView(messageView);
    StartRoutine(StartScreen());
}

// Called once for the fixed view and once for each layout that LoadCustomLayout shows. A second
// call on the same view would make one press act twice.
void UIInboxViewController::ConnectView(const Ref<UIMessageView>& view) {
    if (!view) return;
    view->OnClaim.Add(*this, [this](Shared<MessageDetail> m) { ClaimReward(m); });
    view->OnDelete.Add(*this, [this](Shared<MessageDetail> m) { DeleteMessage(m); });
    if (view->Back) view->Back->onClick.Add(*this, [this] { OnBack(); });
}

// Counts as offline until the services are installed; the order of the test keeps Reachability
// from being asked before that.
bool UIInboxViewController::Online() const {
    return GameServices::IsInstalled() && GameServices::Reachability().Status() != platform::NetworkReach::None;
}

Shared<MessageDetail> UIInboxViewController::Find(const std::string& id) const {
    for (const auto& message : messages)
        if (message->_id == id) return message;
    // In direct mode the open message need not be in the list. In list mode only the list counts,
    // so a removed message is not found even while currentMessage still holds it.
    if (!canGoBack && currentMessage && currentMessage->_id == id) return currentMessage;
    return nullptr;
}

Routine UIInboxViewController::StartScreen() {
    if (messageView) messageView->Visible(false);
    Show(loading, true);
    if (pDirectMessage) {
        canGoBack = false;
        OnOpenMessage(pDirectMessage);
    } else {
        canGoBack = true;
        if (preload)
            co_await Preload();
        else
            co_await LoadFirstPage();
        co_await WaitFrame();
        BindDisplayOrder();
    }
    if (dynamicMessageScrollView && dynamicMessageScrollView->scrollRect)
        dynamicMessageScrollView->scrollRect->decelerationRate = 0.000001f;
    Show(loading, false);
    ShowStatus();
    // Awaited last because the loop never returns; nothing placed after it would run.
    co_await RemovalLoop();
}

// Handles one queued message per pass, so messages that expire together leave one after another.
// demonMessage names the one being removed, which DeleteAnimation reads to find its entry. The
// message stays in the queue until Remove, so RemoveMessage turns away repeats in the meantime.
Routine UIInboxViewController::RemovalLoop() {
    while (true) {
        if (!demonMessages.empty()) {
            demonMessage = demonMessages.front();
            if (!skipDeleteTransition) {
                BlockList(true);
                co_await DeleteAnimation();
                BlockList(false);
            }
            Remove(demonMessage);
            demonMessage = nullptr;
        }
        co_await WaitFrame();
    }
}

// Compares ids, not pointers, since a reload may have put a new object with the same id in the
// list. Clearing the queue here is what lets RemovalLoop move on, and it drops duplicates too. The
// argument must not refer to an element of either container, as erasing shifts them.
void UIInboxViewController::Remove(const Shared<MessageDetail>& message) {
    std::erase_if(messages, [&](const Shared<MessageDetail>& m) { return m->_id == message->_id; });
    std::erase_if(demonMessages, [&](const Shared<MessageDetail>& m) { return m->_id == message->_id; });
    BindLoadOrder();
    ShowStatus();
}

void UIInboxViewController::ShowStatus() {
    Show(status, canGoBack && messages.empty());
}

// Fetches the unread pages, then the read ones, each from page 0. With a pageSize of 10, 23 unread
// messages take pages 0 to 2, the last holding 3; exactly 20 also take three requests, as only the
// empty page 2 shows the end.
Routine UIInboxViewController::Preload() {
    messages.clear();
    for (bool readPhase : {false, true}) {
        for (int page = 0;; ++page) {
            auto buffer = std::make_shared<List<MessageDetail>>();
            co_await InboxService::GetMessages(page, readPhase, *buffer);
            if (buffer->empty()) break;
            for (auto& message : Wrapped(*buffer))
                messages.push_back(message);
            // A page that is not full is the last one.
            if (buffer->size() < static_cast<size_t>(pageSize)) break;
        }
    }
}

// Both listeners are off while the list is rebuilt, so scrolling during the waits starts no
// further load. Paging and pull-to-refresh are first turned on here, so a screen that only
// preloads has neither.
Routine UIInboxViewController::LoadFirstPage() {
    messages.clear();
    ListenForNextPage(false);
    ListenForRefresh(false);
    pageNumber = 0;
    read = false;
    auto buffer = std::make_shared<List<MessageDetail>>();
    co_await InboxService::GetMessages(0, false, *buffer);
    size_t unread = buffer->size();
    for (auto& message : Wrapped(*buffer))
        messages.push_back(message);
    // A short page means the unread messages are used up, so the first read page follows at once.
    // With a pageSize of 10, 4 unread and 10 read messages give 14 entries; read is then set and
    // pageNumber is 0, so the next load asks for read page 1.
    if (unread < static_cast<size_t>(pageSize)) {
        read = true;
        auto readPage = std::make_shared<List<MessageDetail>>();
        co_await InboxService::GetMessages(0, true, *readPage);
        bool full = readPage->size() >= static_cast<size_t>(pageSize);
        for (auto& message : Wrapped(*readPage))
            messages.push_back(message);
        if (full) ListenForNextPage(true);
    } else {
        ListenForNextPage(true);
    }
    ListenForRefresh(true);
}

// Drops the current listener before adding one, so repeated calls never leave two registered.
void UIInboxViewController::ListenForNextPage(bool listen) {
    if (!messagesScrollbar) return;
    if (nextPageListener) messagesScrollbar->onValueChanged.Remove(nextPageListener);
    nextPageListener = {};
    if (listen)
        nextPageListener =
            messagesScrollbar->onValueChanged.Add(*this, [this](float v) { OnScrollbarValueChanges(v); });
}

void UIInboxViewController::ListenForRefresh(bool listen) {
    if (!messagesScrollbar) return;
    if (refreshListener) messagesScrollbar->onValueChanged.Remove(refreshListener);
    refreshListener = {};
    if (listen)
        refreshListener = messagesScrollbar->onValueChanged.Add(
            *this, [this](float v) { OnScrollBarValueChangeForLoadingNewMessgae(v); });
}

void UIInboxViewController::OnScrollbarValueChanges(float value) {
    if (value >= pageLoadLimit || pagingBusy) return;
    // Taken off before the load starts, because the value can go on changing during the request.
    // LoadNextPage puts it back only after a full page, when more may follow.
    ListenForNextPage(false);
    StartRoutine(LoadNextPage());
}

Routine UIInboxViewController::LoadNextPage() {
    pagingBusy = true;
    ++pageNumber;
    auto buffer = std::make_shared<List<MessageDetail>>();
    co_await InboxService::GetMessages(pageNumber, read, *buffer);
    if (buffer->size() >= static_cast<size_t>(pageSize)) {
        ListenForNextPage(true);
    } else if (!read) {
        // Unread and read pages are numbered separately, so the switch starts again at 0.
        read = true;
        pageNumber = 0;
        co_await InboxService::GetMessages(0, true, *buffer);
        if (buffer->size() >= static_cast<size_t>(pageSize)) ListenForNextPage(true);
    }
    for (auto& message : Wrapped(*buffer))
        messages.push_back(message);
    BindDisplayOrder();
    // Cleared only after the bind: the listener may be on again by now, and a value change raised
    // by the new content must not start another load.
    pagingBusy = false;
}

void UIInboxViewController::OnScrollBarValueChangeForLoadingNewMessgae(float value) {
    if (value <= loadMessageLimit) return;
    // The value can stay over the limit for many changes, and each would start a refresh;
    // LoadFirstPage listens again when it is done.
    ListenForRefresh(false);
    StartRoutine(Refresh());
}

void UIInboxViewController::RefreshMessage() {
    StartRoutine(Refresh());
}

Routine UIInboxViewController::Refresh() {
    Show(loading, true);
    // Waits until the pulled list is back under the limit; otherwise the listener set after the
    // reload could fire at once and refresh again. Without a scrollbar the wait ends immediately.
    co_await WaitWhile([this] { return messagesScrollbar && messagesScrollbar->value > loadMessageLimit; });
    if (pDirectMessage) {
        canGoBack = false;
        OnOpenMessage(pDirectMessage);
        Show(loading, false);
        co_return;
    }
    if (preload)
        co_await Preload();
    else
        co_await LoadFirstPage();
    co_await WaitFrame();
    BindDisplayOrder();
    ShowStatus();
    Show(loading, false);
}

// Groups a copy, so messages keeps its load order. A message read since the last bind changes
// group here: A, B, C with only A read show as B, C, A.
void UIInboxViewController::BindDisplayOrder() {
    if (!dynamicMessageScrollView) return;
    // Unread first, each group in load order.
    List<Shared<MessageDetail>> ordered;
    for (bool readGroup : {false, true})
        for (const auto& message : messages)
            if (message->messageRead == readGroup) ordered.push_back(message);
    dynamicMessageScrollView->pSource(std::move(ordered));
}

void UIInboxViewController::BindLoadOrder() {
    if (dynamicMessageScrollView) dynamicMessageScrollView->pSource(messages);
}

void UIInboxViewController::BlockList(bool blocked) {
    if (messagesGroup) {
        messagesGroup->interactable = !blocked;
        messagesGroup->blocksRaycasts = !blocked;
    }
}

void UIInboxViewController::OnOpenMessage(Shared<MessageDetail> message) {
    if (!message) return;
    OnClickSFXDelegate.Invoke();
    // Set before Open, because LoadCustomLayout compares against it to tell whether its message is
    // still the open one.
    currentMessage = message;
    Open(message);
    if (message->messageRead) return;
    Ref<UIInboxViewController> self(this);
    std::string id = message->_id;
    StartRoutine(InboxService::MarkAsRead(
        MessagesRequest::For(id),
        [self, id](const MessagesResponse&) {
            if (!self) return;
            auto target = self->Find(id);
            if (!target) return;
            // The flag changes only once the backend has confirmed, and on the object the list
            // holds now, which may not be the one that was opened.
            target->messageRead = true;
            // Redraws the entries in place; the order changes only at the next BindDisplayOrder.
            if (self->canGoBack && self->dynamicMessageScrollView) self->dynamicMessageScrollView->RefreshVisible();
        },
        [](const std::string& error) { QelDebug::Log("Failed to Mark as Read :" + error); }));
}

void UIInboxViewController::Open(const Shared<MessageDetail>& message) {
    if (!Online()) {
        OnNoInternet.Invoke();
        return;
    }
    // Stays blocked until CloseMessage lifts it, so entries behind the open message take no
    // clicks.
    BlockList(true);
    if (message->data.assetbundleUrl.empty())
        ShowDefaultView(message);
    else
        StartRoutine(LoadCustomLayout(message));
    if (canGoBack) {
        Show(close, true);
        // Cleared before OpenMessageDelegate, so in list mode its listeners see no trigger screen;
        // in direct mode they get the field as it came.
        message->data.triggerScreen.clear();
    } else {
        Show(close, !message->HidesCloseButton());
    }
    OpenMessageDelegate.Invoke(message);
}

void UIInboxViewController::ShowDefaultView(const Shared<MessageDetail>& message) {
    if (!messageView) return;
    messageView->Visible(true);
    messageView->Initialize(message);
    if (messageView->Back) messageView->Back->object().SetActive(canGoBack);
    // The list slides out only if the message view started its own transition, so the two move as
    // a pair. Direct mode plays neither.
    if (canGoBack && messageView->TryTransistIn() && animator) animator->SetTrigger(transistOutState);
}

Routine UIInboxViewController::LoadCustomLayout(Shared<MessageDetail> message) {
    Show(loading, true);
    Ref<Object> layout = InboxManager::directMessageView;
    if (!layout) {
        std::string key = message->data.assetbundleUrl + ".prefab";
        // The optional tells that the callback has run, the Ref inside whether it brought an
        // object, so a null result ends the wait too. The callback shares ownership, so the slot
        // outlives the routine if need be.
        auto made = std::make_shared<std::optional<Ref<Object>>>();
        AddressableService::InstantiateAddressable(key, content ? content->ObjectRef() : Ref<Object>(),
                                                   [made](Ref<Object> object) { *made = object; });
        co_await WaitUntil([made] { return made->has_value(); });
        layout = made->value_or(Ref<Object>());
        if (!layout) QelDebug::LogError("View prefab not found - " + key);
    } else {
        layout = Instantiate(layout, content ? content->ObjectRef() : Ref<Object>());
    }
    auto view = layout ? layout->GetComponent<UIMessageView>() : Ref<UIMessageView>();
    // The player may have gone back or opened another message during the load. An unwanted layout,
    // or one without a UIMessageView, is destroyed, and the default view steps in only if this
    // message is still open.
    if (view && currentMessage && currentMessage->_id == message->_id) {
        assetMessageView = view;
        layout->SetActive(true);
        view->Initialize(message);
        if (view->Back) view->Back->object().SetActive(canGoBack);
        ConnectView(view);
        if (canGoBack && view->TryTransistIn() && animator) animator->SetTrigger(transistOutState);
    } else {
        if (layout) Destroy(layout);
        if (currentMessage && currentMessage->_id == message->_id) ShowDefaultView(message);
    }
    Show(loading, false);
}

// Returns the seconds to wait until the view is gone, which DeleteMessage uses to hold back the
// removal: 0.5 after a custom layout or an animated default view, 0 when the default view hides at
// once. Callers must clear currentMessage afterwards, not before, as CloseMessageDelegate is
// raised with it.
float UIInboxViewController::CloseMessage() {
    float delay = 0;
    if (assetMessageView) {
        if (canGoBack && assetMessageView->TryTransistOut() && animator) animator->SetTrigger(transistInState);
        Destroy(assetMessageView->object().Self(), 0.5f);
        // Cleared while the object still lives for its slide-out, so nothing more is bound to a
        // view that is on its way out.
        assetMessageView = nullptr;
        delay = 0.5f;
        Ref<UIInboxViewController> self(this);
        Tween::Delay(0.5f, [self] {
            if (self) self->BlockList(false);
        });
    }
    if (messageView && messageView->IsVisible()) {
        float viewDelay = 0;
        if (canGoBack && messageView->TryTransistOut()) {
            if (animator) animator->SetTrigger(transistInState);
            viewDelay = 0.5f;
        }
        delay = viewDelay;
        Ref<UIInboxViewController> self(this);
        Ref<UIMessageView> view = messageView;
        auto hide = [self, view] {
            if (view) view->Visible(false);
            if (self) self->BlockList(false);
        };
        if (viewDelay > 0)
            Tween::Delay(viewDelay, hide);
        else
            hide();
    }
    if (canGoBack && currentMessage) CloseMessageDelegate.Invoke(currentMessage);
    return delay;
}

void UIInboxViewController::OnBack() {
    OnClickSFXDelegate.Invoke();
    CloseMessage();
    currentMessage = nullptr;
    // Regroups the list, so a message marked read while it was open moves below the unread ones.
    BindDisplayOrder();
}

void UIInboxViewController::Update() {
    // Escape does nothing in direct mode or with no message open.
    if (canGoBack && currentMessage && Input::GetKeyDown(Key::Escape)) OnBack();
}

void UIInboxViewController::ClaimReward(Shared<MessageDetail> message) {
    OnClickSFXDelegate.Invoke();
    if (!message || message->rewardClaimed || IsBusy(message->_id)) return;
    if (!Online()) {
        OnNoInternet.Invoke();
        return;
    }
    currentMessage = message;
    std::string id = message->_id;
    auto rewards = message->RewardPairs();
    // Makes IsBusy true until the answer, which holds off a second claim or a delete of the same
    // message.
    claiming.insert(id);
    // A claim asked for before, whose answer never came, may have been the one that landed.
    bool askedBefore = PendingClaims::Has(id);
    // Noted before the request goes out, so a claim whose answer is lost can still be settled
    // later. The check for an earlier note has to come first, as this one would hide the
    // difference.
    PendingClaims::Note(id, rewards);
    Ref<UIInboxViewController> self(this);
    StartRoutine(InboxService::Claim(
        MessageRequest{id}, [self, id, rewards, askedBefore](InboxService::ClaimResult result, const std::string& why) {
            using Result = InboxService::ClaimResult;
            // Suppose a claim lands but its answer is lost: the note stays, the next try gets
            // AlreadyClaimed with askedBefore true, and the rewards are still granted. Without an
            // earlier note, AlreadyClaimed takes the failure path.
            bool claimed = result == Result::Claimed || (result == Result::AlreadyClaimed && askedBefore);
            if (claimed) {
                auto target = self ? self->Find(id) : nullptr;
                if (!self || !target || target->rewardClaimed) {
                    // The inbox closed, or the list changed, while the backend answered: the gifts are paid all the
                    // same.
                    PendingClaims::Pay(id);
                    if (self) self->claiming.erase(id);
                    return;
                }
                self->claiming.erase(id);
                // Held until the return below, after the OnClaimReward listeners have run, so the
                // dropped note and the grant belong together. Saved apart, a stop in between could
                // lose the gifts or pay them twice.
                std::optional<DataProvider::HeldSaves> held;
                if (auto* provider = DataProvider::instance.TryGet()) held.emplace(*provider);
                // Dropped in the save that pays the gifts.
                PendingClaims::Drop(id);
                target->rewardClaimed = true;
                bool shown = self->currentMessage && self->currentMessage->_id == id;
                if (shown) {
                    if (self->assetMessageView)
                        self->assetMessageView->Initialize(target);
                    else if (self->messageView && self->messageView->IsVisible())
                        self->messageView->Initialize(target);
                }
                if (self->canGoBack && self->dynamicMessageScrollView) self->dynamicMessageScrollView->RefreshVisible();
                self->OnClaimReward.Invoke(rewards);
                return;
            }
            QelDebug::Log("Claim Failed : " + why);
            // Without an answer that tells, the note stays: the next start asks again.
            if (result != Result::Unknown) {
                PendingClaims::Drop(id);
                // Saved now, so the dropped note does not come back after a restart.
                if (auto* provider = DataProvider::instance.TryGet()) provider->SaveAllGame();
            }
            // The note is settled above this test, since that must happen even when the screen is
            // gone.
            if (!self) return;
            self->claiming.erase(id);
            // A different message opened in the meantime stays open.
            if (self->currentMessage && self->currentMessage->_id == id) self->AfterFailedClaim();
        }));
    // Reports that a claim was sent, whatever becomes of it; OnClaimReward is the event that means
    // success.
    ClaimMessageDelegate.Invoke(rewards);
}

void UIInboxViewController::AfterFailedClaim() {
    if (canGoBack) {
        CloseMessage();
        currentMessage = nullptr;
        BindDisplayOrder();
    } else {
        Close();
    }
}

void UIInboxViewController::DeleteMessage(Shared<MessageDetail> message) {
    OnClickSFXDelegate.Invoke();
    if (!message || IsBusy(message->_id)) return;
    if (!Online()) {
        OnNoInternet.Invoke();
        return;
    }
    std::string id = message->_id;
    deleting.insert(id);
    Ref<UIInboxViewController> self(this);
    StartRoutine(InboxService::MarkAsDelete(
        MessagesRequest::For(id),
        [self, id](const MessagesResponse&) {
            if (!self) return;
            self->deleting.erase(id);
            auto target = self->Find(id);
            if (!target) return;
            bool shown = self->currentMessage && self->currentMessage->_id == id;
            if (!self->canGoBack) {
                self->CloseMessage();
                std::erase_if(self->messages, [&](const Shared<MessageDetail>& m) { return m->_id == id; });
                // Static, so it outlives the screen; left set, the next opening would show the
                // deleted message again.
                pDirectMessage = nullptr;
                self->OnClose.Invoke();
                return;
            }
            // The message is queued only after its view has gone, so the delete animation plays on
            // a visible list. If it was not the open one, nothing is closed and the delay is 0.
            float delay = shown ? self->CloseMessage() : 0;
            if (shown) self->currentMessage = nullptr;
            Tween::Delay(delay, [self, target] {
                if (self) self->demonMessages.push_back(target);
            });
        },
        [self, id](const std::string& error) {
            QelDebug::Log("Deletion Failed : " + error);
            if (!self) return;
            self->deleting.erase(id);
            // In list mode the message stays open and can be deleted again, as its id has left
            // deleting.
            if (!self->canGoBack) self->Close();
        }));
}

// Takes an expired message off the list without a backend request; one already queued is ignored.
void UIInboxViewController::RemoveMessage(Shared<MessageDetail> message) {
    if (!message) return;
    bool queued = std::any_of(demonMessages.begin(), demonMessages.end(),
                              [&](const Shared<MessageDetail>& m) { return m->_id == message->_id; });
    if (!queued) demonMessages.push_back(message);
}

void UIInboxViewController::UpdateNewMailFlag() {
    InboxManager::SetNewMessagesAvailable(
        std::any_of(messages.begin(), messages.end(), [](const Shared<MessageDetail>& m) { return !m->messageRead; }));
}

void UIInboxViewController::Close() {
    OnClickSFXDelegate.Invoke();
    pDirectMessage = nullptr;
    OnClose.Invoke();
    // Must come before the list is cleared, as the flag is worked out from it. closedByClose then
    // keeps OnDisable from repeating this on the empty list, which would switch the flag off.
    UpdateNewMailFlag();
    closedByClose = true;
    messages.clear();
}

void UIInboxViewController::OnDisable() {
    pDirectMessage = nullptr;
    if (!closedByClose) UpdateNewMailFlag();
    messages.clear();
}

void UIInboxViewController::OnDestroy() {
    // The listeners capture this, so they must not stay on a scrollbar that outlives the screen.
    ListenForNextPage(false);
    ListenForRefresh(false);
}

// Animates copies: the removed entry and the active ones after it are hidden and cloned under
// contentAnimation, then the first clone slides off while the others each close up by one place.
// If a needed part is unset or the message has no active entry, it ends at once and the removal
// goes on unanimated.
Routine UIInboxViewController::DeleteAnimation() {
    if (!dynamicMessageScrollView || !contentAnimation || !contentList || !demonMessage) co_return;
    struct Moving {
        Ref<Object> original, copy;
        float fromY = 0, toY = 0;
    };
    std::vector<Moving> moving;
    bool after = false;
    for (const auto& entry : dynamicMessageScrollView->Entries()) {
        if (!entry || !entry->object().ActiveSelf()) continue;
        bool removed = entry->model && entry->model->_id == demonMessage->_id;
        if (!removed && !after) continue;
        after = true;
        auto copy = Instantiate(entry->object().Self(), contentAnimation->ObjectRef());
        auto rect = entry->GetComponent<RectTransform>();
        if (auto copyRect = copy->GetComponent<RectTransform>(); copyRect && rect)
            copyRect->SetAnchoredPosition(rect->anchoredPosition);
        moving.push_back({entry->object().Self(), copy, rect ? rect->anchoredPosition.y : 0, 0});
        entry->object().SetActive(false);
    }
    if (moving.empty()) co_return;
    // The copies keep positions relative to contentList, so their parent takes over its scroll
    // offset to line them up.
    contentAnimation->SetAnchoredPosition(contentList->anchoredPosition);
    co_await WaitSeconds(0.5f);
    // With entries at 0, -100 and -200 and an offset of 800, the removed one goes to 800, the next
    // to 0 and the last to -100.
    moving[0].toY = moving[0].fromY + offsetYTarget;
    for (size_t i = 1; i < moving.size(); ++i)
        moving[i].toY = moving[i - 1].fromY;
    // The end time is the number of curve keys: with 2 keys and a speed of 2, t runs from 0 to 2
    // in about one second.
    float limit = static_cast<float>(deleteAnimationCurve.Keys().size());
    for (float t = 0; t <= limit; t += Time::DeltaTime() * speed) {
        float progress = deleteAnimationCurve.Evaluate(t);
        for (auto& item : moving)
            if (auto rect = item.copy ? item.copy->GetComponent<RectTransform>() : Ref<RectTransform>())
                rect->SetAnchoredPosition({rect->anchoredPosition.x, item.fromY + (item.toY - item.fromY) * progress});
        co_await WaitFrame();
    }
    // The originals are active again before Remove binds the list, so the recycled entries can
    // take their new messages.
    for (auto& item : moving) {
        if (item.original) item.original->SetActive(true);
        if (item.copy) Destroy(item.copy);
    }
}

} // namespace TarvoConnect::Inbox

using TarvoConnect::Inbox::UIInboxViewController;
REGISTER(UIInboxViewController)
