/*
 * Loads the inbox screen into the popup and reacts to what the player does there. Start requests
 * the screen asynchronously; when it arrives, Connect subscribes to its events and reports the
 * opening. A claim passes through here twice: OnClaimMessage only reports it, while OnClaimReward,
 * raised once the backend has confirmed, shows the chest and grants the items. Both build the
 * shared rewards collection anew from the message's pairs. The back key is switched off and on
 * around open messages through the topmost popup.
 */
#include "game/ui/inbox/InboxInterfacePopupController.h"

#include "base/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/inbox/InboxManager.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/inbox/UIInboxViewController.h"

#include <charconv>

namespace TarvoConnect::Inbox {

namespace {

using RewardFramework::RewardCollection;
using RewardFramework::RewardItem;
using RewardFramework::RewardType;

// These three go with each grant in OnClaimReward and tell the reporting where the currency came
// from.
constexpr const char* Location = "location_inbox";
constexpr const char* SourceType = "type_rewards";
constexpr const char* IdType = "inboxrewards";

/// A whole decimal of at least 1, or nothing.
std::optional<int> Amount(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12x", "+5", "0", an empty text and a
    // number too large for an int give nothing.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

Ref<Kelvane::Popup::VxPopupFlow> Popups() {
    return Kelvane::Popup::VxPopupFlow::Instance();
}

} // namespace

// Keeps the order of the entries and does not merge duplicates: two "Gems" entries become two
// items.
RewardCollection InboxInterfacePopupController::ConvertRewards(const List<std::pair<std::string, std::string>>& pairs) {
    RewardCollection collection;
    for (const auto& [key, value] : pairs) {
        auto amount = Amount(value);
        if (!amount) continue;
        RewardItem item;
        if (key == "Gems") {
            item.type = RewardType::Gem;
        } else if (key == "W1Coin" || key == "W1/W2Coins" || key == "W2Coin") {
            item.type = RewardType::Coin;
            // For coins val2 holds the world and val1 the amount: {"W2Coin", "50"} becomes Coin
            // with val1 50 and val2 2. The combined "W1/W2Coins" counts as world 1.
            item.val2 = key == "W2Coin" ? 2 : 1;
        } else if (key == "Life") {
            item.type = RewardType::Life;
        } else if (key == "Unlimited Life") {
            item.type = RewardType::Infinite_Life;
        } else if (key == "BankNotes") {
            item.type = RewardType::Bank_Cash;
        } else {
            // Leaves before the push below, so an unknown key adds no item, not even one of a
            // default type.
            continue;
        }
        item.val1 = *amount;
        collection.list.push_back(item);
    }
    return collection;
}

std::string InboxInterfacePopupController::JoinedTypes(const RewardCollection& collection) {
    std::string joined;
    for (const auto& item : collection.list) {
        if (!joined.empty()) joined += " ; ";
        joined += EnumName(item.type);
    }
    return joined;
}

void InboxInterfacePopupController::Start() {
    if (loading) loading->SetActive(true);
    if (!InboxManager::isInboxInitialize) {
        QelDebug::LogError("Inbox initialize failed");
        HidePopup();
    }
    // A direct message that hides its close button must not be closable with the back key either.
    if (UIInboxViewController::pDirectMessage && UIInboxViewController::pDirectMessage->HidesCloseButton())
        SetBackKeyCancel(false);
    // The load can finish after this popup is gone, so the callback holds a reference it can test
    // instead of relying on this.
    Ref<InboxInterfacePopupController> self(this);
    AddressableService::InstantiateAddressable(
        UIInboxViewController::ScreenKey, content ? content->ObjectRef() : object().Self(), [self](Ref<Object> made) {
            if (!self) {
                // OnDestroy has already run and never saw this instance, so it has to be released
                // here.
                if (made) AddressableService::ReleaseInstance(made);
                return;
            }
            if (!made) {
                QelDebug::LogError("Failed to load the prefab from bundle");
                self->HidePopup();
                return;
            }
            if (self->loading) self->loading->SetActive(false);
            // Kept so that OnDestroy can release the instance.
            self->messageView = made;
            made->SetActive(true);
            // Has to be set before Connect, which returns without subscribing to anything when
            // there is no view controller.
            self->inboxViewController = made->GetComponent<UIInboxViewController>();
            self->Connect();
        });
}

void InboxInterfacePopupController::Connect() {
    auto screen = inboxViewController;
    if (!screen) return;
    screen->OnClaimReward.Add(*this, [this](List<std::pair<std::string, std::string>> p) { OnClaimReward(p); });
    screen->OnClose.Add(*this, [this] { OnClose(); });
    screen->OnNoInternet.Add(*this, [this] { OnNoInternet(); });
    screen->OnClickSFXDelegate.Add(*this, [this] { OnClickSFX(); });
    screen->OpenMessageDelegate.Add(*this, [this](Shared<MessageDetail> message) { OnOpenMessage(message); });
    screen->CloseMessageDelegate.Add(*this, [this](Shared<MessageDetail> message) { OnCloseMessage(message); });
    screen->ClaimMessageDelegate.Add(*this, [this](List<std::pair<std::string, std::string>> p) { OnClaimMessage(p); });

    auto* provider = DataProvider::instance.TryGet();
    // The first-time event depends on a flag in the player data. The flag is set before the cloud
    // save is requested, so that later openings send only the general event below.
    if (provider && provider->GetPlayerData() && !provider->GetPlayerData()->openedMailBox) {
        AnalyticsMediator::Fire_First_Time_Mailbox_Opened();
        provider->GetPlayerData()->openedMailBox = true;
        com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
    }
    AnalyticsMediator::Fire_Mailbox_Opened();
}

void InboxInterfacePopupController::OnOpenMessage(const Shared<MessageDetail>& message) {
    // Reports the first entry of the title list, or an empty text when the list has none.
    AnalyticsMediator::Fire_Inbox_Message_Opened(message->data.title.empty() ? "" : message->data.title[0].value,
                                                 "system_message");
    // While such a message is open, the back key must not cancel the whole popup; OnCloseMessage
    // gives the key back. A message with a trigger screen leaves the key as it was.
    if (message->data.triggerScreen.empty()) SetBackKeyCancel(false);
}

void InboxInterfacePopupController::OnCloseMessage(const Shared<MessageDetail>&) {
    StartRoutine(EnableBackKeyNextFrame());
}

// Reports the claim and grants nothing; the items are paid in OnClaimReward.
void InboxInterfacePopupController::OnClaimMessage(const List<std::pair<std::string, std::string>>& pairs) {
    rewards = ConvertRewards(pairs);
    AnalyticsMediator::Fire_Inbox_Reward_Claimed(rewards.list, JoinedTypes(rewards));
}

// The grant at the end runs in this same call and does not wait for the chest's callback, so
// closing the popup during the chest sequence costs the player nothing. Without a chest prefab the
// rewards are granted all the same.
void InboxInterfacePopupController::OnClaimReward(const List<std::pair<std::string, std::string>>& pairs) {
    rewards = ConvertRewards(pairs);
    if (chestReward) {
        chestRewardInstance = Instantiate(chestReward, parent ? parent->ObjectRef() : object().Self());
        chestRewardInstance->object().SetActive(true);
        Ref<InboxInterfacePopupController> self(this);
        chestRewardInstance->StartClaimSequence(rewards, [self] {
            if (!self) return;
            // The chest is a fresh instance for each claim; it is destroyed when its sequence ends
            // and the reference cleared.
            if (self->chestRewardInstance) Destroy(self->chestRewardInstance->object().Self());
            self->chestRewardInstance = nullptr;
            // A popup showing a direct message closes by itself after the chest. The static is
            // cleared first, so that the next inbox popup does not start as if it still had that
            // message.
            if (UIInboxViewController::pDirectMessage) {
                UIInboxViewController::pDirectMessage = nullptr;
                self->OnClose();
            }
        });
    }
    // Currency is reported as sourced once, item by item as it is granted, and only now that the backend has
    // confirmed the claim: a refused claim paid nothing and reports nothing.
    RewardFramework::RewardHandler::GiveRewardsReported(rewards, Location, SourceType, IdType);
    AnalyticsMediator::Fire_Inbox_Reward_Collected(rewards.list, JoinedTypes(rewards));
}

// Cancels whichever popup is on top, unlike HidePopup, which names the inbox popup. The closing is
// reported even when there is no popup flow.
void InboxInterfacePopupController::OnClose() {
    if (auto popups = Popups().TryGet()) popups->CancelTopmostPopUp();
    AnalyticsMediator::Fire_Mailbox_Closed();
}

void InboxInterfacePopupController::OnNoInternet() {
    if (auto popups = Popups().TryGet()) popups->ShowPopup(popups->noInternetPopup);
}

void InboxInterfacePopupController::OnClickSFX() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

// Acts on the topmost popup, so it reaches the inbox only while nothing lies over it. Without a
// popup flow, a top popup or its PopupUI it does nothing.
void InboxInterfacePopupController::SetBackKeyCancel(bool cancel) {
    auto popups = Popups().TryGet();
    auto top = popups ? popups->GetTopMostPopup() : Ref<Object>();
    if (auto ui = top ? top->GetComponent<Kelvane::Popup::PopupUI>() : Ref<Kelvane::Popup::PopupUI>())
        ui->SetDeviceBackButtonCancel(cancel);
}

Routine InboxInterfacePopupController::EnableBackKeyNextFrame() {
    // The back key that closed the message must not close the popup in the same frame.
    co_await WaitFrame();
    SetBackKeyCancel(true);
}

void InboxInterfacePopupController::HidePopup() {
    if (auto popups = Popups().TryGet()) popups->HidePopup(popups->inboxPopup);
}

void InboxInterfacePopupController::OnDestroy() {
    // Empty when the load failed or has not finished; in the latter case the callback in Start
    // releases the instance.
    if (messageView) AddressableService::ReleaseInstance(messageView);
}

} // namespace TarvoConnect::Inbox

using TarvoConnect::Inbox::InboxInterfacePopupController;
REGISTER(InboxInterfacePopupController)
