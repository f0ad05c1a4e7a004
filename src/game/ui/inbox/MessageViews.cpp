/*
 * Draws the inbox's messages as rows of a list and as an opened letter. The views change no
 * message themselves: clicks, claims, deletions and expiry leave as events carrying the message,
 * and the list passes its rows' events on. Each view fills its controls from its model, which must
 * be set before InitializeControls, and then runs a countdown that checks the remaining time every
 * second. A row also fetches its icon and falls back to a built-in one.
 */
#include "game/ui/inbox/MessageViews.h"

#include "base/time/DateTimeExtension.h"
#include "engine/animation/animator/Animator.h"
#include "engine/draw/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/inbox/InboxManager.h"
#include "platform/net/HttpClient.h"

#include <memory>

namespace TarvoConnect::Inbox {

namespace {

// Write and Show skip a control that is not assigned, so a layout may leave some out.
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Translated(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace

TimeSpan RemainingOf(const MessageDetail& message) {
    auto expiry = message.ExpiryDate();
    // A message without an expiry date gets a negative time, which both countdowns treat as
    // expired. Exactly zero still counts as time left.
    if (!expiry) return TimeSpan::FromSeconds(-1);
    return *expiry - GameServices::Clock().UtcNow();
}

// ---- list entry ----

void UIMessageThumbView::DelegateOnClick() {
    if (model) OnClick.Invoke(model);
}

void UIMessageThumbView::InitializeControls() {
    Write(Title, InboxManager::GetLocalisedText(model->data.title));
    // Set before the icon is chosen, because ShowBuiltInIcon reads it.
    containRewards = model->ContainsRewards();
    // A row can be filled again with another message. Without this, the old countdown and icon
    // download would go on and write into the new content.
    StopAllRoutines();
    Show(loading, false);
    // Hidden until a sprite is set, so that the previous message's icon does not show during a
    // download.
    if (Icon) Icon->SetEnabled(false);
    if (model->data.iconUrl.empty())
        ShowBuiltInIcon();
    else
        StartRoutine(DownloadIcon(model->data.iconUrl));
    if (Background) Background->SetSprite(model->messageRead ? backgroundRead : backgroundUnread);
    if (RewardStatus) {
        RewardStatus->object().SetActive(containRewards);
        RewardStatus->SetSprite(model->rewardClaimed ? rewardClaimed : rewardNotClaimed);
    }
    StartRoutine(Countdown());
}

// Gifts show as a chest, open once claimed; other messages show as a letter, by whether they were
// read. A read message with an unclaimed gift therefore still has the closed chest.
void UIMessageThumbView::ShowBuiltInIcon() {
    if (!Icon) return;
    if (containRewards)
        Icon->SetSprite(model->rewardClaimed ? chestOpen : chestClosed);
    else
        Icon->SetSprite(model->messageRead ? letterRead : letterUnread);
    Icon->SetEnabled(true);
}

// Takes the address by value, because the routine goes on after the call that started it has
// returned.
Routine UIMessageThumbView::DownloadIcon(std::string url) {
    Show(loading, true);
    // Shared with the callback, so that an answer arriving after the routine was stopped still has
    // somewhere to go.
    auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = 10;
    request.service = "cdn";
    GameServices::Http().Send(std::move(request),
                              [answer](const platform::HttpResponse& response) { *answer = response; });
    co_await WaitUntil([answer] { return answer->has_value(); });
    const auto& response = *answer;
    if (!response) co_return;
    std::string error;
    if (response->IsOk()) {
        try {
            auto image = render::Image::Decode(response->body, url);
            std::string name = "remote/inbox/" + url;
            // The address is part of the sprite's name, so rows with the same icon share one
            // sprite and it is added only once.
            if (Display* display = Display::Current(); display && !display->Sprites().TryFind(name)) {
                auto sprite = render::Sprite::WholeTexture(std::make_shared<render::Texture>(image), name);
                sprite.pivot = {0.5f, 0.5f};
                display->Sprites().Add(std::move(sprite));
            }
            if (Icon) {
                Icon->SetSprite(name);
                Icon->SetEnabled(true);
            }
        } catch (const std::exception& failure) {
            // A body that is not a readable image ends in the same fallback as a failed request.
            error = failure.what();
        }
    } else {
        // A response with status 404 and no error text of its own is logged as "HTTP 404".
        error = response->error.empty() ? "HTTP " + std::to_string(response->status) : response->error;
    }
    if (!error.empty()) {
        QelDebug::Log("Failed load Icon :" + error);
        ShowBuiltInIcon();
    }
    Show(loading, false);
}

Routine UIMessageThumbView::Countdown() {
    std::string prefix = Translated(expiresTerm);
    // Holds the message the countdown began with, so that the expiry event names that one even if
    // model changes meanwhile.
    auto shown = model;
    while (true) {
        auto left = RemainingOf(*shown);
        // Checked before the first wait, so a message already expired is reported without ever
        // showing a time.
        if (left.Ticks() < 0) {
            OnRemove.Invoke(shown);
            co_return;
        }
        // An empty translation falls back to the English text.
        Write(ExpireTime, (prefix.empty() ? std::string("Expires in : ") : prefix + " ") +
                              DateTimeExtension::GetFormattedTime(left));
        co_await WaitSeconds(1);
    }
}

// ---- detail view ----

void UIMessageView::InitializeControls() {
    Write(Header, InboxManager::GetLocalisedText(model->data.header));
    Write(Message, InboxManager::GetLocalisedText(model->data.message));
    bool rewards = model->ContainsRewards();
    Show(TickMark, model->rewardClaimed);
    Show(ChestImage, rewards);
    // Claim and delete exclude each other: an unclaimed gift offers only the claim, while a
    // claimed gift or a letter without one offers only the deletion.
    Show(ClaimButton, rewards && !model->rewardClaimed);
    Show(DeleteButton, !rewards || model->rewardClaimed);
    StartRoutine(Countdown(model));
}

Routine UIMessageView::Countdown(Shared<MessageDetail> shown) {
    std::string prefix = Translated(expiresTerm);
    while (true) {
        auto left = RemainingOf(*shown);
        if (left.Ticks() < 0) {
            // Expiry raises the same event as the delete button.
            OnDelete.Invoke(shown);
            co_return;
        }
        Write(ExpireTime, prefix + " " + DateTimeExtension::GetFormattedTime(left));
        co_await WaitSeconds(1);
    }
}

void UIMessageView::ClaimReward() {
    if (model) OnClaim.Invoke(model);
}

void UIMessageView::DeleteMessage() {
    if (model) OnDelete.Invoke(model);
}

bool UIMessageView::TryTransistIn() {
    // False tells the caller that no transition was started, either for lack of a trigger name or
    // of an animator.
    if (transistInState.empty() || !animator) return false;
    animator->SetTrigger(transistInState);
    return true;
}

bool UIMessageView::TryTransistOut() {
    if (transistOutState.empty() || !animator) return false;
    animator->SetTrigger(transistOutState);
    return true;
}

void UIMessageView::Visible(bool shown) {
    object().SetActive(shown);
}

bool UIMessageView::IsVisible() const {
    return object().ActiveSelf();
}

// ---- list ----

Ref<UIMessageThumbView> DynamicMessageScrollView::CreateTemplate(const std::string& name, int i) {
    // Made under the list's content at once, so that the row takes its size from the content.
    auto row = Instantiate(templ, contentRect->ObjectRef());
    row->object().SetName(name);
    // Rows are stacked downwards: with an item size of 120, row 3 sits at y = -360.
    if (auto rect = row->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, -itemSize() * static_cast<float>(i)});
    row->object().SetActive(false);
    Ref<DynamicMessageScrollView> self(this);
    // Row events are forwarded through a tested reference, so a row that outlives the list calls
    // nothing.
    row->OnClick.Add(*this, [self](Shared<MessageDetail> message) {
        if (self) self->OnClickMessage.Invoke(message);
    });
    row->OnRemove.Add(*this, [self](Shared<MessageDetail> message) {
        if (self) self->OnRemoveMessage.Invoke(message);
    });
    return row;
}

void DynamicMessageScrollView::RefreshVisible() {
    refresh();
}

} // namespace TarvoConnect::Inbox

using TarvoConnect::Inbox::DynamicMessageScrollView;
using TarvoConnect::Inbox::UIMessageThumbView;
using TarvoConnect::Inbox::UIMessageView;
REGISTER(UIMessageThumbView)
REGISTER(UIMessageView)
REGISTER(DynamicMessageScrollView)
