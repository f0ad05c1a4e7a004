/*
 * Brings the inbox up in one routine and then shows direct messages on their screens. Init can be
 * started by the remote settings, by a login that follows a logged-out fetch, or through
 * InitAgain, and it runs from catalog to first fetch. Fetched letters with a trigger screen wait
 * in directMessages until OnScreenChange picks those for the current screen and
 * CheckForDirectMessage shows them one by one. The availability and readiness flags are static, so
 * other screens read them without holding the manager.
 */
#include "game/online/inbox/InboxManager.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/paths/S3Client.h"
#include "game/core/remote/records/RServiceRecords.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/inbox/InboxService.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/inbox/UIInboxViewController.h"
#include "platform/net/Reachability.h"

#include <algorithm>
#include <memory>

namespace TarvoConnect::Inbox {

namespace {

// Null while the data provider or its remote handler does not exist; IsUnlocked and Init treat
// that like a switched-off inbox.
Shared<RInboxConfig> Config() {
    auto* provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return nullptr;
    return provider->remoteDataHandler->GetInboxConfig();
}

bool SameScreenName(const std::string& a, const std::string& b) {
    return ToLower(a) == ToLower(b);
}

// Empty without a screen flow. That matches no waiting message, since QueueDirectMessages skips
// empty trigger screens.
std::string CurrentScreenName() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow ? EnumName(flow->currentActiveScreen) : std::string();
}

} // namespace

Event<>& InboxManager::NewMailChanged() {
    static Event<> changed;
    return changed;
}

void InboxManager::SetNewMessagesAvailable(bool available) {
    // Set before the event so that listeners read the new value. They are told even when it has
    // not changed.
    pNewMessagesAvailable = available;
    NewMailChanged().Invoke();
}

void InboxManager::Awake() {
    // A second manager, such as one from a reloaded scene, removes itself and leaves the first in
    // place.
    if (sharedInstance && sharedInstance.TryGet() != this) {
        Destroy(object().Self());
        return;
    }
    sharedInstance = Ref<InboxManager>(this);
    DontDestroyOnLoad(object().Self());
}

void InboxManager::OnEnable() {
    // The lambda tests a Ref instead of capturing this, so a copy of InitAgain kept elsewhere does
    // not call a destroyed manager.
    Ref<InboxManager> self(this);
    InitAgain = [self] {
        if (self) self->Initialize();
    };
}

void InboxManager::OnDisable() {
    InitAgain = nullptr;
}

void InboxManager::Start() {
    remoteFetched = RemoteConfigController::RegisterRemoteDataFetchedCallback(
        Delegate<bool>(*this, [this](bool latest) { OnRemoteFetched(latest); }));
    // The remote settings usually arrive before the login, whose token the fetch needs: a start that fetched
    // logged out fetches again once the login has settled the save.
    loginListener = com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Add(
        *this, [this](com::tarvo::qel::server::core::CloudSaveController::DataState) {
            // The flag stays false until Init reaches its fetch, so a login that comes earlier
            // starts no second routine here.
            if (fetchedLoggedOut && com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn())
                StartRoutine(Init());
        });
}

void InboxManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the manager that stays.
    if (sharedInstance.TryGet() == this) sharedInstance = nullptr;
    com::tarvo::qel::server::core::CloudSaveController::OnGameDataChanged.Remove(loginListener);
}

void InboxManager::OnRemoteFetched(bool isLatestRCFetched) {
    if (isLatestRCFetched) StartRoutine(Init());
}

void InboxManager::Initialize() {
    StartRoutine(Init());
}

bool InboxManager::IsUnlocked() {
    auto config = Config();
    if (!config || !config->Enabled) return false;
    if (config->UnlockAt.empty()) return true;
    auto link = GameLink::instance.TryGet();
    // With a level set, a missing GameLink counts as locked.
    return link && link->CheckUnlockWithLevelID(config->UnlockAt);
}

void InboxManager::ShowInboxPopup() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!popups) return;
    bool reachable =
        GameServices::IsInstalled() && GameServices::Reachability().Status() != platform::NetworkReach::None;
    popups->ShowPopup(reachable && isInboxInitialize ? popups->inboxPopup : popups->noInternetPopup);
}

std::string InboxManager::CatalogAddress() {
    auto config = Config();
    std::string name = config ? config->pURL() : std::string();
    // The path below adds its own slash, so "/inbox/a" and "inbox/a" must give the same address.
    while (!name.empty() && name.front() == '/')
        name.erase(name.begin());
    return com::tarvo::qel::build::S3Client::InboxMessageViewAssetBundlePath() + "/" + name;
}

// Every early exit leaves isInboxInitialize as it was, so after a failed first start
// ShowInboxPopup keeps offering the no-internet popup until a later run gets through.
Routine InboxManager::Init() {
    auto config = Config();
    if (!config || !config->Enabled) co_return;
    co_await WaitUntil([] {
        return GameServices::IsInstalled() && GameServices::Reachability().Status() != platform::NetworkReach::None;
    });
    if (config->pURL().empty()) co_return;
    // Shared with the callback, which may outlive this routine. The optional tells "no answer yet"
    // from "failed": only a value ends the wait, and only true goes on.
    auto loaded = std::make_shared<std::optional<bool>>();
    AddressableService::LoadCatalog(CatalogAddress(), [loaded](bool ok) { *loaded = ok; });
    co_await WaitUntil([loaded] { return loaded->has_value(); });
    if (!loaded->value_or(false)) co_return;
    // Not awaited: the view downloads while the messages are fetched.
    AddressableService::DownlaodAddressable(UIInboxViewController::ScreenKey, nullptr,
                                            [](AsyncOperationStatus) { QelDebug::Log("Inbox view downloaded !!!"); });
    auto fetched = std::make_shared<List<MessageDetail>>();
    // Noted before the wait, because the login may settle during the fetch; the listener then sees
    // true and starts Init again.
    fetchedLoggedOut = !com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn();
    co_await InboxService::GetMessages(0, false, *fetched);
    QueueDirectMessages(*fetched);
    SetNewMessagesAvailable(!fetched->empty());
    // The player may already be on a trigger screen, whose switch came before the queue was
    // filled, so the check is run by hand.
    if (!directMessages.empty())
        if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) OnScreenChange(flow->currentActiveScreen);
    isInboxInitialize = true;
}

void InboxManager::QueueDirectMessages(const List<MessageDetail>& fetched) {
    for (const auto& message : fetched) {
        if (message.data.triggerScreen.empty()) continue;
        // The search covers letters added in this same loop: a queue of a and a page of a, b, b
        // end as a, b.
        bool waiting = std::any_of(directMessages.begin(), directMessages.end(),
                                   [&](const MessageDetail& queued) { return queued._id == message._id; });
        if (!waiting) directMessages.push_back(message);
    }
}

void InboxManager::OnScreenChange(Screens screen) {
    std::string name = EnumName(screen);
    List<MessageDetail> selected;
    for (const auto& message : directMessages)
        if (SameScreenName(message.data.triggerScreen, name)) selected.push_back(message);
    // Stopping the old check loses no letter: one leaves directMessages only when its popup is
    // requested, so the others can be selected again.
    checkRoutine.Stop();
    checkRoutine = {};
    if (!selected.empty()) checkRoutine = StartRoutine(CheckForDirectMessage(std::move(selected)));
}

Routine InboxManager::CheckForDirectMessage(List<MessageDetail> selected) {
    for (const auto& message : selected) {
        if (!message.data.assetbundleUrl.empty()) {
            auto done = std::make_shared<bool>(false);
            // Any final status ends the wait, so a failed download does not hold up the letters
            // behind it.
            AddressableService::DownlaodAddressable(message.data.assetbundleUrl, nullptr,
                                                    [done](AsyncOperationStatus) { *done = true; });
            co_await WaitUntil([done] { return *done; });
        }
        co_await WaitWhile([] { return UITutorialManager::TourActive(); });
        // Also spaces out the letters of one screen: the next waits until the popup of the one
        // before is gone.
        co_await WaitWhile([] {
            auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
            return popups && popups->pHasActiveOrQueuedPopups();
        });
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        // The waits can be long and the player may have moved on. A skipped letter stays queued
        // for the next visit.
        if (!popups || !SameScreenName(CurrentScreenName(), message.data.triggerScreen)) continue;
        UIInboxViewController::pDirectMessage = MakeShared<MessageDetail>(message);
        popups->ShowPopup(popups->inboxPopup);
        // Erases from the member queue, not from the list being looped over, so the iteration
        // stays valid.
        std::erase_if(directMessages, [&](const MessageDetail& queued) { return queued._id == message._id; });
    }
    checkRoutine = {};
}

std::string InboxManager::GetLocalisedText(const List<KeyValueData>& texts) {
    for (const auto& entry : texts)
        if (ToLower(entry.key) == ToLower(pCurrentLanguage)) return entry.value;
    // With "German" set and only French and English entries in that order, the French text is
    // returned.
    return texts.empty() ? std::string() : texts.front().value;
}

} // namespace TarvoConnect::Inbox

using TarvoConnect::Inbox::InboxManager;
REGISTER(InboxManager)
