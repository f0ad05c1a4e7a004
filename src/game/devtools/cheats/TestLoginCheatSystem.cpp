/*
 * Lets a cheat-enabled run log in under a chosen id and, on request, wipe the local save, the
 * cloud data or both. Start fills a list of remembered ids, Login carries out the local wipe and
 * hands WipeCloud to the cloud controller, and WipeCloud sends the server requests. The cloud
 * choice travels in the DeleteCloud flag, set from the toggle, read during the login and lowered
 * once the wipe starts. IDs and the drop-down's options must keep the same order, because an index
 * into one is used for the other.
 */
#include "game/devtools/cheats/TestLoginCheatSystem.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/avatar/CustomizationAPIService.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/TarvoUtilities.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/devtools/cheats/MasterDeviceHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/LoginService.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/SignInServices.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "platform/prefs/Preferences.h"
#include "platform/services/SignIn.h"

#include <memory>

REGISTER(TestLoginCheatSystem)

using Tarvo::Service::PairData;
using Tarvo::Service::PlayerDataOverrideReqObj;

// Start, OnDisable, SetID and Login each ask this for themselves, so none of them depends on the
// panel having been hidden.
bool TestLoginCheatSystem::Allowed() {
    return DevSettings::IsCheatEnable();
}

void TestLoginCheatSystem::Start() {
    // A player's run never shows the panel: logging in as another id could overwrite that player's cloud data.
    if (!Allowed()) {
        object().SetActive(false);
        return;
    }
    if (IDList) {
        auto& prefs = GameServices::Preferences();
        // On first use the list holds two entries, "Default" and this device's id; later runs read
        // what OnDisable stored.
        std::string stored = prefs.HasKey(Key_ID) ? prefs.GetString(Key_ID) : "Default," + UserDeviceInfo::Udid();
        IDs = {};
        for (auto& id : Split(stored, ','))
            IDs.Add(id);
        IDList->ClearOptions();
        IDList->AddOptions(IDs);
        auto* social = SignInServices::Social();
        std::string socialId = FacebookMain::FacebookUserId();
        // The social account's id joins both lists last, and only while that account is logged in.
        if (social && social->IsLoggedIn() && !socialId.empty()) {
            IDs.Add(socialId);
            IDList->AddOptions({socialId});
        }
        if (ID && !IDs.empty()) ID->SetText(IDs[IDList->value]);
    }
    using com::tarvo::qel::server::login::LoginService;
    loginListener = LoginService::LoginStatusAction.Add(
        *this, [this](LoginService::StatusColor, const std::string& status) { OnLogIn(status); });
}

void TestLoginCheatSystem::OnDisable() {
    // Without the drop-down or the cheats, Start has not loaded the stored ids, and saving here
    // would replace them.
    if (!IDList || !Allowed()) return;
    std::string joined;
    for (int i = 0; i < IDs.Count(); ++i)
        joined += (i ? "," : "") + IDs[i];
    auto& prefs = GameServices::Preferences();
    prefs.SetString(Key_ID, joined);
    prefs.Save();
}

// Whatever the status says, the panel closes; the text goes to the log only.
void TestLoginCheatSystem::OnLogIn(const std::string& status) {
    QelDebug::Log("Login status - " + status);
    object().SetActive(false);
}

// An index outside the list leaves the field unchanged.
void TestLoginCheatSystem::SetID(int index) {
    if (!Allowed()) return;
    if (index >= 0 && index < IDs.Count() && ID) ID->SetText(IDs[index]);
}

void TestLoginCheatSystem::SetEnvironment(int) {}

void TestLoginCheatSystem::Login() {
    if (!Allowed() || !ID || ID->text.empty()) return;
    std::string id = ID->text;
    // An id typed by hand is remembered once, in both lists, and reaches the preferences in
    // OnDisable.
    if (!IDs.Contains(id)) {
        IDs.Add(id);
        if (IDList) IDList->AddOptions({id});
    }
    // Set on each login, so a choice from an earlier attempt does not linger.
    DeleteCloud(clearCloud && clearCloud->isOn);
    if (clearLocal && clearLocal->isOn) {
        auto& prefs = GameServices::Preferences();
        // Read before DeleteSave and written back after it, together with the tester values, so
        // that they survive whatever the wipe clears.
        std::string kept = prefs.GetString(Key_ID);
        // The device stays a tester's, so that the next launch, a new game, offers the panel again.
        using com::tarvo::qel::cheats::MasterDeviceHandler;
        bool tester = MasterDeviceHandler::IsMasterDeviceFeatureEnable();
        std::string testers = MasterDeviceHandler::MasterDevicesCsvRemote();
        if (auto provider = DataProvider::instance) {
            provider->DeleteSave();
            // The save in memory is gone for this run: nothing may write it back before the quit. Its balances
            // still feed a cloud wipe's reset pairs.
            provider->saveSystem().CloseForRun();
        }
        prefs.SetString(Key_ID, kept);
        prefs.SetInt("GDPRPopupCount", 1);
        MasterDeviceHandler::IsMasterDeviceFeatureEnable(tester);
        MasterDeviceHandler::MasterDevicesCsvRemote(testers);
        prefs.Save();
        // The avatar's catalogue cache and local records go with the save.
        Customization::CustomizationAPIService::DeleteDataOnLocal();
        AddressableService::ClearCache();
        // A cloud wipe still needs the login below, so the quit is then left to WipeCloud; a
        // purely local wipe asks for it here.
        if (!DeleteCloud()) Tarvo::TarvoUtilities::QuitGameCheat();
    }
    if (auto cloud = com::tarvo::qel::server::core::CloudSaveController::Instance)
        cloud->StartDevAuthentication(id, skipServerLogin && skipServerLogin->isOn, DeleteCloud(), &WipeCloud);
    if (CheatLoginPanel) CheatLoginPanel->SetActive(false);
}

// Runs as the cloud controller's callback and does nothing unless the login asked for a cloud
// wipe. The flag is lowered before the requests go out, so a second call sends none.
void TestLoginCheatSystem::WipeCloud() {
    if (!DeleteCloud()) return;
    com::tarvo::qel::server::common::ServiceConfig::isCloudDataCompareDone = true;
    DeleteCloud(false);
    // The run ends once both the reset of the player data and the delete of the server's avatar (what it owns and
    // wears) have answered, in either order. A failure of either is logged with its answer, so that a failed wipe
    // does not look like a finished one.
    auto waiting = std::make_shared<int>(2);
    // Both callbacks share one count through the pointer: the first answer takes it from 2 to 1,
    // the second to 0, which quits. An int captured by value would be counted separately in each
    // copy.
    auto answered = [waiting] {
        if (--*waiting == 0) Tarvo::TarvoUtilities::QuitGameCheat();
    };
    ClearGameCloudData([answered](bool success, const std::string& answer) {
        if (!success) QelDebug::LogError("Cloud wipe failed : " + answer);
        answered();
    });
    Customization::CustomizationAPIService::DeleteDataOnServer([answered](bool success, const std::string& answer) {
        if (!success) QelDebug::LogError("Cloud wipe of the avatar failed : " + answer);
        answered();
    });
}

void TestLoginCheatSystem::ClearGameCloudData(std::function<void(bool success, const std::string& answer)> onDone) {
    if (!com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn()) return;
    // The answer joins the response code and the result; a text result is passed on as it is, any
    // other is written out as JSON.
    Tarvo::Service::Player::PlayerService::UpdateKeyPairs(
        GetResetPairs(), [onDone](bool isSuccess, const std::string& responseCode, const JsonValue& result) {
            if (onDone)
                onDone(isSuccess, responseCode + " " + (result.IsString() ? result.AsString() : WriteJson(result)));
        });
}

// The pairs carry the balances currently in memory, not fixed starting values; CustomData alone
// becomes an empty object. A missing GameLink or DataProvider gives 0 for its pairs. World
// currencies count from 0 locally and from 1 in the keys, so GetCurrency(0) fills WORLD1_CURRENCY.
List<PairData> TestLoginCheatSystem::GetResetPairs() {
    List<PairData> pairs;
    pairs.Add({"CustomData", "{ }"});
    auto* link = GameLink::instance.TryGet();
    auto* provider = DataProvider::instance.TryGet();
    pairs.Add(PlayerDataOverrideReqObj::GetPairData("GEM", link ? link->GetGem() : 0));
    pairs.Add(PlayerDataOverrideReqObj::GetPairData("WORLD1_CURRENCY", provider ? provider->GetCurrency(0) : 0));
    pairs.Add(PlayerDataOverrideReqObj::GetPairData("WORLD2_CURRENCY", provider ? provider->GetCurrency(1) : 0));
    pairs.Add(PlayerDataOverrideReqObj::GetPairData("BANK_NOTE", link ? link->GetBankNotes() : 0));
    return pairs;
}

void TestLoginCheatSystem::ChangeLanguage() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
    // The popup needs both the flow and its global popups; if either is absent, only the click
    // sounds.
    if (auto flow = Kelvane::Popup::VxPopupFlow::Instance(); flow && flow->_globalPopups)
        flow->_globalPopups->ShowLanguageSelectPopup();
}

// Success and failure both just close the panel, the same as a status message in OnLogIn.
void TestLoginCheatSystem::OnLoginSuccess() {
    object().SetActive(false);
}

void TestLoginCheatSystem::OnLoginFailure() {
    object().SetActive(false);
}
