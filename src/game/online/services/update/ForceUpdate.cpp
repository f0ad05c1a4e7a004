/*
 * Finds out whether a newer app version is on offer and shows the update popup. Check puts the
 * store's answer in pStatus, waits for the popups and the remote record, and shows the popup only
 * if the answer and the record's Visibility both allow it. When remote settings arrive, the same
 * two facts are noted in the preferences, and a wanted record is cached to a file. The popup reads
 * that file before the live record, which is why it shares objectPath with the checker.
 * UpdateChecker stands apart and works out a status from version strings.
 */
#include "game/online/services/update/ForceUpdate.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "platform/device/Device.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/InAppUpdate.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

REGISTER(ForceUpdate::ForceUpdateChecker)
REGISTER(ForceUpdate::ForceUpdatePopup)

namespace ForceUpdate {

using GameRemoteData::RForceUpdateData;

namespace {

// Not owned here. Null skips the store question, so pStatus keeps the value it had.
platform::InAppUpdateService* storeUpdate = nullptr;
/// How long the check waits at start for the popups and the remote settings before it gives up showing.
constexpr float ShowWaitSeconds = 20.0f;

// "1.12.3" gives 1, 12 and 3. An empty part or trailing letters throw, as in "1..2" or "1.2b", and
// neither CompareVersions nor CheckUpdateStatus catches that.
std::vector<int> PartsOf(const std::string& version) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        size_t end = version.find('.', start);
        std::string part = version.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t used = 0;
        int value = std::stoi(part, &used);
        if (used != part.size()) throw std::invalid_argument("not a whole number: " + part);
        parts.push_back(value);
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

Shared<RForceUpdateData> LiveRecord() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetForceUpdateData() : nullptr;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The casts keep bytes above 127 from reaching tolower as negative values, which is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// ---- UpdateChecker ----

int UpdateChecker::CompareVersions(const std::string& first, const std::string& second) {
    // Returns -1 when the first version is newer and 1 when the second is, the reverse of the
    // usual compare order. Parts compare as numbers, so "1.10" against "1.9" gives -1.
    auto a = PartsOf(first), b = PartsOf(second);
    const size_t length = std::max(a.size(), b.size());
    // The shorter version is filled up with zeros, which makes "1.2" equal to "1.2.0".
    a.resize(length, 0);
    b.resize(length, 0);
    for (size_t i = 0; i < length; ++i) {
        if (a[i] > b[i]) return -1;
        if (a[i] < b[i]) return 1;
    }
    return 0;
}

UpdateChecker::UpdateStatus UpdateChecker::CheckUpdateStatus(const std::string& latest,
                                                             const std::string& lastSupported,
                                                             const std::string& lastLaunch, std::string current) {
    if (current.empty()) {
        current = GameServices::AppVersion();
        QelDebug::Log("current v : " + current);
    }
    const int c = CompareVersions(latest, current);
    UpdateStatus base = UpdateStatus::None;
    // With latest 2.0 and last supported 1.5, a current 1.4 gives UpdateNeeded and 1.6 gives
    // UpdateAvailable. The support test comes first, since 1.4 is also behind the latest.
    if (CompareVersions(current, lastSupported) == 1)
        base = UpdateStatus::UpdateNeeded;
    else if (c == -1)
        base = UpdateStatus::UpdateAvailable;
    // Only an app equal to the latest version goes on to the launch tests: 2.0 after a last launch
    // of 1.9 gives VersionUpdated, and an empty last launch gives FreshLaunch.
    if (c != 0) return base;
    if (lastLaunch.empty()) return UpdateStatus::FreshLaunch;
    if (CompareVersions(current, lastLaunch) == -1) return UpdateStatus::VersionUpdated;
    return base;
}

// ---- ForceUpdateChecker ----

void ForceUpdateChecker::UseStoreUpdate(platform::InAppUpdateService* service) {
    storeUpdate = service;
}

void ForceUpdateChecker::Awake() {
    objectPath = CacheFile;
}

void ForceUpdateChecker::Start() {
    // Registered before Check starts, so a fetch that ends while the store is still answering is
    // not missed.
    RemoteConfigController::RegisterRemoteDataFetchedCallback(
        Delegate<bool>(this, &ForceUpdateChecker::OnRemoteConfigFetched));
    listening = true;
    StartRoutine(Check());
}

void ForceUpdateChecker::OnDestroy() {
    if (listening)
        RemoteConfigController::UnRegisterRemoteDataFetchedCallback(
            Delegate<bool>(this, &ForceUpdateChecker::OnRemoteConfigFetched));
    listening = false;
}

Routine ForceUpdateChecker::Check() {
    if (storeUpdate) {
        struct Answer {
            bool done = false;
            std::string error;
            bool available = false;
        };
        // Shared by the routine and the callback, so a late answer still has a place to write
        // after the routine is gone.
        auto answer = std::make_shared<Answer>();
        storeUpdate->RequestUpdateInfo([answer](const std::string& error, bool available) {
            answer->error = error;
            answer->available = available;
            answer->done = true;
        });
        co_await WaitUntil([answer] { return answer->done; });
        if (answer->error.empty())
            pStatus = answer->available;
        else
            Debug2::LogColCyan("Force Update: Error " + answer->error);
        // Remote settings fetched before the store answered were noted without its answer: note them again.
        if (fetchedBeforeAnswer) OnRemoteConfigFetched(true);
    }
    Debug2::LogColCyan(std::string("Force Update: Status =") + (pStatus ? "True" : "False"));
    // The popups and the remote settings come up with the first screens.
    float waited = 0.0f;
    while (waited < ShowWaitSeconds && (!Kelvane::Popup::VxPopupFlow::Instance() || !LiveRecord())) {
        co_await WaitRealSeconds(0.25f);
        waited += 0.25f;
    }
    // Looked up again, as the loop may also have ended on the time limit with either one absent.
    auto record = LiveRecord();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (record && pStatus && record->Visibility && popups && popups->forceUpdatePopup)
        popups->ShowPopup(popups->forceUpdatePopup);
}

void ForceUpdateChecker::OnRemoteConfigFetched(bool) {
    // Set on every call, but it matters only when Check has just received the store's answer. The
    // bool passed in is ignored; what counts is the record at hand.
    fetchedBeforeAnswer = true;
    auto record = LiveRecord();
    const bool wanted = pStatus && record && record->Visibility;
    GameServices::Preferences().SetInt(KEY_UpdateStatus, wanted ? 1 : 0);
    if (!wanted) return;
    // A failed write is only logged, so it can't break the callback; the preference is already set
    // by then.
    try {
        GameServices::Files().Write(objectPath.empty() ? CacheFile : objectPath, ToJson(*record));
    } catch (const std::exception& error) {
        QelDebug::LogWarning(std::string("The update record was not cached: ") + error.what());
    }
}

// ---- ForceUpdatePopup ----

Shared<RForceUpdateData> ForceUpdatePopup::GetForceUpdateData() {
    const std::string path =
        ForceUpdateChecker::objectPath.empty() ? ForceUpdateChecker::CacheFile : ForceUpdateChecker::objectPath;
    // A cached record wins over the live one. An absent or unreadable file falls through to
    // LiveRecord, which may itself be null.
    try {
        if (auto text = GameServices::Files().Read(path))
            return MakeShared<RForceUpdateData>(FromJson<RForceUpdateData>(*text));
    } catch (const std::exception& error) {
        QelDebug::LogWarning(std::string("The cached update record is not read: ") + error.what());
    }
    return LiveRecord();
}

void ForceUpdatePopup::OnEnable() {
    InitializeUpdate();
}

void ForceUpdatePopup::InitializeUpdate() {
    // The popup's own texts, for a record that names none.
    if (Txt_Title) TryLocalize(*Txt_Title, "Update_Title");
    if (Txt_Message) TryLocalize(*Txt_Message, "Update_Message");
    if (Txt_Button) TryLocalize(*Txt_Button, "Update_Button");
    auto data = GetForceUpdateData();
    // Without a record the default texts stay and UpdateURL is left as it was.
    if (!data) return;
    UpdateURL = data->AndroidUpdateURL;
    if (Btn_Close) Btn_Close->SetActive(data->OptionalUpdate);
    // A forced update can't be waved away with the back key either.
    if (auto ui = GetComponent<Kelvane::Popup::PopupUI>()) ui->SetDeviceBackButtonCancel(data->OptionalUpdate);
    if (data->Terms.empty()) return;
    auto set = [](const Ref<Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    // Three tries in order: the player's language, then an "I2Key" entry whose texts are
    // translation keys, then the first entry.
    const std::string language = LocalizationManager::CurrentLanguage();
    for (const auto& term : data->Terms)
        if (SameIgnoringCase(term.Language, language)) {
            set(Txt_Title, term.Title);
            set(Txt_Message, term.Message);
            set(Txt_Button, term.Button);
            return;
        }
    for (const auto& term : data->Terms)
        if (SameIgnoringCase(term.Language, "I2Key")) {
            if (Txt_Title) TryLocalize(*Txt_Title, term.Title);
            if (Txt_Message) TryLocalize(*Txt_Message, term.Message);
            if (Txt_Button) TryLocalize(*Txt_Button, term.Button);
            return;
        }
    const auto& first = data->Terms[0];
    set(Txt_Title, first.Title);
    set(Txt_Message, first.Message);
    set(Txt_Button, first.Button);
}

void ForceUpdatePopup::TryLocalize(Label& label, const std::string& key) {
    std::string text = LocalizationManager::GetTranslation(key, "Common_UI");
    // An empty translation must not wipe the text already on the label, such as the default set
    // before the record was read.
    if (!text.empty()) label.SetText(text);
}

void ForceUpdatePopup::OpenUpdateURL() {
    if (UpdateURL.empty() || !GameServices::Device().OpenUrl(UpdateURL))
        QelDebug::LogWarning("The update page could not be opened: " + UpdateURL);
}

} // namespace ForceUpdate
