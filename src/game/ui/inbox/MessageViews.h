#pragma once
#include "base/Event.h"
#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "game/core/foundation/scroll/DynamicScrollView.h"
#include "game/core/foundation/views/UIView.h"
#include "game/online/inbox/InboxRecords.h"

#include <string>
#include <utility>

class Animator;
class Button;
class Image;
class Label;

namespace TarvoConnect::Inbox {

/// Listeners get one message.
using MessageEvent = Event<Shared<MessageDetail>>;
/// Listeners get a message's rewards as (name, amount) pairs.
using KeyPairEvent = Event<List<std::pair<std::string, std::string>>>;

/// One entry of the message list: title, icon, read and reward state, and the countdown to its expiry. It asks
/// for its own removal the second its message has expired.
class UIMessageThumbView : public Tarvo::MVVM::UIViewModelOf<MessageDetail> {
public:
    Ref<Label> Title;
    Ref<Label> CreatedTime;
    Ref<Label> ExpireTime;
    Ref<Image> Icon;
    Ref<Image> Background;
    Ref<Image> RewardStatus;
    std::string chestClosed, chestOpen;
    std::string letterRead, letterUnread;
    std::string backgroundRead, backgroundUnread;
    std::string rewardClaimed, rewardNotClaimed;
    Ref<Object> loading;
    MessageEvent OnClick;
    MessageEvent OnRemove;
    std::string expiresTerm = "qel_expires";
    std::string systemsTerm = "qel_systemmessage";
    bool containRewards = false;

    void DelegateOnClick();

    AUTHORED(UIMessageThumbView, Title, CreatedTime, ExpireTime, Icon, Background, RewardStatus, chestClosed, chestOpen,
             letterRead, letterUnread, backgroundRead, backgroundUnread, rewardClaimed, rewardNotClaimed, loading,
             expiresTerm, systemsTerm)
    OPERATIONS(UIMessageThumbView, DelegateOnClick)

protected:
    void InitializeControls() override;

private:
    void ShowBuiltInIcon();
    Routine DownloadIcon(std::string url);
    Routine Countdown();
};

/// The open message: header, body, countdown, and claim or delete. A reward message can be deleted only once its
/// rewards are claimed. The view deletes its message the second it expires.
class UIMessageView : public Tarvo::MVVM::UIViewModelOf<MessageDetail> {
public:
    Ref<Label> Header;
    Ref<Label> Message;
    Ref<Label> ExpireTime;
    Ref<Animator> animator;
    Ref<Button> Back;
    Ref<Object> TickMark;
    Ref<Object> ChestImage;
    Ref<Object> DeleteButton;
    Ref<Object> ClaimButton;
    MessageEvent OnDelete;
    MessageEvent OnClaim;
    std::string expiresTerm = "qel_expires";
    std::string transistInState = "SlideIn";
    std::string transistOutState = "SlideOut";

    void ClaimReward();
    void DeleteMessage();
    bool TryTransistIn();
    bool TryTransistOut();
    void Visible(bool shown);
    bool IsVisible() const;

    AUTHORED(UIMessageView, Header, Message, ExpireTime, animator, Back, TickMark, ChestImage, DeleteButton,
             ClaimButton, expiresTerm, transistInState, transistOutState)
    OPERATIONS(UIMessageView, ClaimReward, DeleteMessage)

protected:
    void InitializeControls() override;

private:
    Routine Countdown(Shared<MessageDetail> shown);
};

/// The recycled message list; it raises the click and remove events of its entries with their messages.
class DynamicMessageScrollView : public Tarvo::ScrollView::DynamicVScrollView<MessageDetail, UIMessageThumbView> {
public:
    MessageEvent OnClickMessage;
    MessageEvent OnRemoveMessage;

    /// Binds the entries on screen again to the messages they show.
    void RefreshVisible();
    /// The entries that exist, in list order.
    const std::list<Ref<UIMessageThumbView>>& Entries() const { return containers; }

    AUTHORED(DynamicMessageScrollView, templ)

protected:
    Ref<UIMessageThumbView> CreateTemplate(const std::string& name, int i) override;
};

/// The time left until a message expires, as its countdown shows it after the prefix; negative once expired.
TimeSpan RemainingOf(const MessageDetail& message);

} // namespace TarvoConnect::Inbox
