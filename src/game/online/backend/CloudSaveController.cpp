/*
 * Runs the backend login, the download of the cloud copy, its upload and the sign-out. A login
 * goes through AsyncLoginController to the server; its success downloads the player's pairs, whose
 * save is corrected with the store's balances and handed over for comparison. Whichever save wins,
 * and also when the network or the server fails, the path ends in ContinueWithLocalData, which
 * completes start-up and may switch the scene. The steps share the access token, which stands for
 * being logged in, and isCloudDataCompareDone, which must be true before an upload. Uploads run
 * one at a time, and a sign-out that asks for an upload wipes the save after it has succeeded.
 */
#include "game/online/backend/CloudSaveController.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationAPIService.h"
#include "game/events/EventManager.h"

#include "base/Text.h"
#include "base/time/WallClock.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/SingleInstance.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/UserDataHandler.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/online/backend/CloudDataCompare.h"
#include "game/online/backend/CloudSaveDataProvider.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/DeviceProfile.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/online/social/FacebookMain.h"
#include "game/online/social/GooglePlayGamesController.h"
#include "game/online/social/SocialPopups.h"
#include "game/ui/framework/loading/AssetLoaderScreenLoader.h"
#include "game/ui/framework/loading/DisplayLoadingTask.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/settings/SettingsScreenData.h"
#include "platform/prefs/Preferences.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace com::tarvo::qel::server::core {

REGISTER(CloudSaveController)

using common::ServiceConfig;
using login::LoginManager;
using login::LoginService;
using login::LoginType;
using Tarvo::Service::PairData;
using Tarvo::Service::Player::PlayerService;
using SyncState = AsyncLoginController::DataSyncState;
using Color = LoginService::StatusColor;

namespace {

platform::Preferences& Prefs() {
    return GameServices::Preferences();
}

// Dereferences without a test, so it is for steps that run once the data provider exists. Code
// that may run earlier tests DataProvider::instance itself.
DataProvider& Provider() {
    return *DataProvider::instance;
}

// The sizes are compared first, which keeps b[i] in range. The casts matter because std::tolower
// is undefined for negative values, which a plain char beyond ASCII can have.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Guest, Auto and Skip are not accounts and give false.
bool IsAccountLogin(LoginType type) {
    return type == LoginType::Facebook || type == LoginType::Google || type == LoginType::Apple;
}

} // namespace

void CloudSaveController::Awake() {
    // An object that loses the claim stops here and adds no data provider. The winner makes sure
    // there is one, since the comparison and the override dereference
    // CloudSaveDataProvider::Instance without a test.
    if (!ClaimSingleInstance(Instance, *this)) return;
    if (!ObjectRef()->GetComponent<CloudSaveDataProvider>()) ObjectRef()->AddComponent<CloudSaveDataProvider>();
}

void CloudSaveController::OnEnable() {
    // The old login controller goes with its attempt count, its pending decision and its guest
    // confirmation.
    asyncLoginController = std::make_unique<AsyncLoginController>(Ref<CloudSaveController>(this));
}

void CloudSaveController::FixedUpdate() {
    if (asyncLoginController) asyncLoginController->Step();
}

void CloudSaveController::OnDestroy() {
    ReleaseSingleInstance(Instance, *this);
}

// Callers get a reference and need no test of their own; a call before the first OnEnable throws
// instead of dereferencing null.
AsyncLoginController& CloudSaveController::LoginController() {
    if (!asyncLoginController) throw InvalidOperationError("the cloud-save controller was never enabled");
    return *asyncLoginController;
}

// ---- Logins ----

void CloudSaveController::StartAuthentication(LoginType type, bool silent) {
    // The login controller decides whether and with which type the action runs. The action can
    // outlive this call, so it tests the reference before using it.
    LoginController().AttemptToLogin(type, silent, [self = Ref<CloudSaveController>(this)](LoginType attempt) {
        if (self) self->StartServerAuthentication(attempt);
    });
}

void CloudSaveController::StartAutomaticAuthentication() {
    // With a token in hand there is nothing to log in to, and without a network an attempt would
    // merely use up a try.
    if (IsLoggedIn() || !InternetChecker::IsInternetReachable()) return;
    StartAuthentication(LoginType::Auto, true);
}

void CloudSaveController::StartServerAuthentication(LoginType type) {
    // A held token means that the login has already succeeded and the decision between the saves
    // is what remains. A second request would download and compare again, so the attempt count is
    // reset and nothing else happens.
    if (!ServiceConfig::ConnectAccessToken.empty()) {
        QelDebug::Log("Authentication done waiting for compare popup");
        LoginController().ResetData();
        return;
    }
    AnalyticsMediator::FireEvent("server_authentication_started");
    if (!InternetChecker::IsInternetReachable()) {
        AnalyticsMediator::FireEvent("server_authentication_skip");
        // An automatic login goes on where the player is, even inside a level.
        if (!LoginController().isSilentSignIn)
            ContinueWithLocalDataOnNoInternet();
        else
            ContinueWithLocalData(LoginType::Skip, Color::Red, false, false);
        AsyncLoginController::UpdateDataSyncProcess(SyncState::NoInternet);
        LoginController().ResetData();
        return;
    }
    // From here until the decision the local save and the cloud copy may disagree.
    // ContinueWithLocalData sets the flag again, whichever way the login ends.
    ServiceConfig::isCloudDataCompareDone = false;
    // Auto is resolved before the check of the ids, so that the check sees a real type. Example:
    // Auto with Facebook stored becomes Facebook, and if the Facebook id is empty it then becomes
    // Guest.
    if (type == LoginType::Auto) type = LastLoginType();
    // A login whose stored account id is gone (a sign-out that was not confirmed) falls back to the device.
    const auto ids = StoredAccountIds();
    if ((type == LoginType::Facebook && ids.facebookUserId.empty()) ||
        (type == LoginType::Google && ids.gpgsUserId.empty()) || (type == LoginType::Apple && ids.appleUserId.empty()))
        type = LoginType::Guest;
    // Stored after the fallback and before the request, because the failure and upload paths read
    // LastLoginType to learn which login they belong to. A fallback to Guest also holds for the
    // next automatic login.
    SetLastLoginType(type);
    QelDebug::Log(std::string("LOGIN_v2:") + LoginService::Name(type));
    auto answer = [self = Ref<CloudSaveController>(this)](LoginType answered, bool success, const std::string& status,
                                                          const std::string& data) {
        if (self) self->OnLoginRequestCallback(answered, success, status, data);
    };
    // Whatever is not one of the three accounts logs in as a guest with the device's id, including
    // a type such as Skip.
    switch (type) {
    case LoginType::Facebook: LoginManager::LoginWithFacebook(ids, std::move(answer)); break;
    case LoginType::Google: LoginManager::LoginWithGpgs(ids, std::move(answer)); break;
    case LoginType::Apple: LoginManager::LoginWithApple(ids, std::move(answer)); break;
    default: LoginManager::LoginAsGuest(UserDeviceInfo::Udid(), std::move(answer)); break;
    }
}

void CloudSaveController::OnLoginRequestCallback(LoginType type, bool success, const std::string& status,
                                                 const std::string& data) {
    auto self = Ref<CloudSaveController>(this);
    // The login controller judges the answer, and calls back here for a success or for a failure
    // it does not repeat.
    LoginController().OnLoginRequestCallback(
        type, success, status, data,
        [self](LoginType t, const std::string& userId) {
            if (self) self->OnLoginRequestSuccess(t, userId);
        },
        [self](const std::string& s, const std::string& d) {
            if (self) self->OnLoginRequestFailed(s, d);
        });
}

void CloudSaveController::OnLoginRequestSuccess(LoginType type, const std::string& userId) {
    LoginService::CallLoginStatusAction(type, Color::Green);
    // This reports the login, not the download. When the download then fails, FailedDownload
    // changes the state to SyncFailed.
    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncSuccess);
    AnalyticsMediator::SetLoginProperties(userId);
    AnalyticsMediator::FireEvent("server_authentication_success");
    DeviceProfile::SendDataToServer();
    // A threshold of 0 would make the silent comparison ask nearly every time, since a difference
    // of 0 already reaches it: 500 gems on both sides gives 0 >= 0. The values are fetched before
    // the download, so that the comparison it leads to can use them.
    if (GemThreshold() < 1 || LevelThreshold() < 1) SetThresholdsFromRemote();
    PlayerService::GetPlayerData(
        [self = Ref<CloudSaveController>(this)](bool isSuccess, const std::string& status, const JsonValue& result) {
            if (self) self->OnGetPlayerData(isSuccess, status, result);
        });
    // The attempts count logins, so the count is reset without waiting for the download's answer.
    LoginController().ResetData();
}

// The player enters the game with the local save: the failure is published as SyncFailed, and the
// scene is switched all the same.
void CloudSaveController::OnLoginRequestFailed(const std::string& status, const std::string& data) {
    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncFailed);
    AnalyticsMediator::Server_Auth_Fail(data, status);
    ContinueWithLocalDataOnFail(true);
}

void CloudSaveController::OnGetPlayerData(bool isSuccess, const std::string&, const JsonValue& result) {
    List<PairData> pairs;
    // An answer without a list of pairs was never read: it is a failed download, not a missing copy.
    if (!isSuccess || !PlayerService::ReadPairs(result, pairs)) {
        FailedDownload(LoginManager::ResultText(result));
        return;
    }
    List<PairData> kept;
    // A pair without a key or a value is dropped here, so a save stored with an empty value counts
    // as missing below, not as a damaged one.
    for (const auto& pair : pairs)
        if (!pair.key.empty() && !pair.value.empty()) kept.Add(pair);
    AnalyticsMediator::FireEvent("clouddata_fetching_completed");
    const PairData* save = nullptr;
    // The first match wins should the key occur twice. The pointer refers into `kept`, which must
    // not change from here on.
    for (const auto& pair : kept)
        if (EqualsIgnoringCase(pair.key, CustomData)) {
            save = &pair;
            break;
        }
    if (!save) {
        // The download worked and holds no save, as for a new player: `true` sends the local save
        // up as the first copy.
        FailToProcessPlayerData("Key Not Present : CustomData", true);
        return;
    }
    GameData cloud;
    try {
        cloud = GameData::FromJsonText(save->value);
    } catch (const std::exception& e) {
        // A text that cannot be parsed is handled like a missing copy: there is nothing to
        // compare, and the local save goes up in its place.
        FailToProcessPlayerData(Format("Game Data Parsing Fails : {0} : {1}", CustomData, e.what()), true);
        return;
    }
    // Must come before CompareData: the comparison, the popup and a later override then all see
    // the store's balances instead of those written inside the save.
    OverrideGameData(cloud, kept);
    QelDebug::Log("Started cloud compare process");
    LoginController().CompareData(std::move(cloud));
    if (IsAccountLogin(LastLoginType())) Prefs().SetInt(LoginManager::MultipleDevicePopUpKey, 0);
}

// `create` separates two cases. True means that the server answered but had no usable save, so the
// local one is uploaded. False means that the copy's state is unknown, so play goes on locally and
// nothing is sent.
void CloudSaveController::FailToProcessPlayerData(const std::string& message, bool create) {
    AnalyticsMediator::FireEvent("Fail_To_Process_Player_Data", AnalyticsMediator::Pairs{{"fail_message", message}});
    if (!create) {
        // A silent login may fail in the middle of play, so it leaves the scene alone; a login the
        // player asked for goes on into the game.
        ContinueWithLocalDataOnFail(!LoginController().isSilentSignIn);
        return;
    }
    // With no copy to compare the decision counts as made. The `true` below marks the failed read,
    // which makes the upload create the pairs instead of updating them.
    ServiceConfig::isCloudDataCompareDone = true;
    LoginController().OnLocalDataOverrideCloudData(true);
}

// The held token would let the next upload overwrite a cloud copy that was never compared.
void CloudSaveController::FailedDownload(const std::string& message) {
    // Without the token IsLoggedIn is false: SendGameDataToCloud refuses, and
    // StartAutomaticAuthentication may log in and download again.
    ServiceConfig::ConnectAccessToken.clear();
    ServiceConfig::ServerUserId.clear();
    FailToProcessPlayerData(message, false);
    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncFailed);
}

void CloudSaveController::ContinueWithLocalDataOnNoInternet() {
    ContinueWithLocalData(LoginType::Skip, Color::Red, false, true);
}

void CloudSaveController::ContinueWithLocalDataOnFail(bool switchScene) {
    ContinueWithLocalData(LastLoginType(), Color::Red, false, switchScene);
}

// The common end of the login paths. It reports the login's status, completes start-up if that is
// still open, brings the narrative data up to date and records the decision as made. The scene
// switch comes last, as its routine relies on start-up being complete.
void CloudSaveController::ContinueWithLocalData(LoginType type, Color color, bool fromCloud, bool switchScene) {
    QelDebug::Log("ContinueWithLocalData");
    LoginService::CallLoginStatusAction(type, color, fromCloud);
    // Start-up is told once, at the first outcome after launch or after a sign-out, which clears
    // the flag. Later silent logins pass over this.
    if (!IsReadyToUse) {
        IsReadyToUse = true;
        if (ProjectInitialization::instance) ProjectInitialization::instance->OnDependentProcessComplete();
    }
    if (!CuisineTables::ContentFolder().empty() && !allNarrativeData.empty()) {
        std::ifstream in(std::filesystem::path(CuisineTables::ContentFolder()) / allNarrativeData, std::ios::binary);
        std::ostringstream text;
        if (in) text << in.rdbuf();
        // A file that could not be opened leaves `in` false, so its empty text is not taken for
        // narrative data.
        if (in && DataProvider::instance) UserDataHandler::SyncUserNarrativeData(text.str());
    }
    ServiceConfig::isCloudDataCompareDone = true;
    if (switchScene) StartRoutine(SwitchScene());
}

// After a sign-out AllInitializationDone is false, and the wait below holds the switch back until
// the next login has completed start-up again.
Routine CloudSaveController::SwitchScene() {
    // A returning player's kitchen and its pages are on disk from the last run: their reads need not wait for the
    // catalog.
    AddressableService::ReadKeptScenePicturesAhead(AssetLoaderScreenLoader::SceneItWouldLoad());
    // The pages of the hub it comes with, which go up while the loading screens are drawn.
    AssetLoaderScreenLoader::ReadHubAhead(true);
    auto initialised = [] {
        return ProjectInitialization::instance && ProjectInitialization::instance->AllInitializationDone;
    };
    // Start-up is done by now when the login's answer completed it: the switch is then asked for at once, not a
    // frame later.
    if (!initialised()) co_await WaitUntil(initialised);
    AnalyticsMediator::FireEvent("game_all_initialization_success");
    if (auto dev = DevSettings::instance; dev && dev->data.useAssetBundle)
        DisplayLoadingTask::SetAssetBundleLoading();
    else
        DisplayLoadingTask::SetStaticLoading();
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) co_return;
    flow->backScreenElement = nullptr;
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance()) popups->Clear();
    flow->SwitchToScreen(flow->assetLoaderScreen);
    // The asset-loader screen starts with the catalog: its answer comes while the screen's scene loads.
    AddressableService::FetchCatalogAhead();
}

void CloudSaveController::StartDevAuthentication(const std::string& id, bool skip, bool deleteCloud,
                                                 std::function<void()> onDone) {
    // Skipping makes no request at all: the game starts with the local save, and onDone is not
    // called.
    if (skip) {
        ContinueWithLocalDataOnFail(true);
        return;
    }
    LoginManager::LoginAsGuest(id,
                               [self = Ref<CloudSaveController>(this), deleteCloud, onDone](
                                   LoginType type, bool success, const std::string& status, const std::string& data) {
                                   // With deleteCloud the caller wants the login alone, so the
                                   // answer goes to onDone and nothing is downloaded or compared.
                                   // Otherwise the answer takes the same path as an ordinary
                                   // login, without onDone.
                                   if (deleteCloud || !self) {
                                       if (onDone) onDone();
                                       return;
                                   }
                                   self->OnLoginRequestCallback(type, success, status, data);
                               });
}

// Being logged in means holding an access token, nothing more. FailedDownload and FinishLogout end
// the login by clearing it.
bool CloudSaveController::IsLoggedIn() {
    return !ServiceConfig::ConnectAccessTokenValue().empty();
}

// ---- Outcomes ----

void CloudSaveController::OnCloudDataOverrideLocalData() {
    auto& copy = *CloudSaveDataProvider::Instance;
    // Hands over a deep copy, so that play on the new local save does not change the downloaded
    // one.
    Provider().overrideLocalData(copy.Data().DeepCopy(), false);
}

void CloudSaveController::AfterOverridLocaldata(bool switchScene) {
    // The third argument tells the status listeners that the data came from the cloud. The change
    // itself is announced afterwards, when start-up and the flags are already settled.
    ContinueWithLocalData(LastLoginType(), Color::Green, true, switchScene);
    OnGameDataChanged(DataState::CloudOverrideLocal);
}

void CloudSaveController::OnLocalDataOverrideCloudData(bool switchScene, bool failedRead) {
    // The upload needs the decision made, which the continuation below records; so decide first.
    ServiceConfig::isCloudDataCompareDone = true;
    // The result is not needed: without a login nothing is sent, and the game goes on with the
    // local save just the same.
    SendGameDataToCloud(failedRead);
    ContinueWithLocalData(LastLoginType(), Color::Green, false, switchScene);
    OnGameDataChanged(DataState::LocalOverrideCloud);
}

// ---- Save ----

namespace {
/// The app version and the local time, as the versions of the player record keep them.
std::string VersionStamp() {
    // One pattern holds both the layout and the time format, and the code below splits them. "{1:"
    // starts at index 6 and its brace is at 28, so the time format is the 28 - 6 - 3 = 19
    // characters between them. What remains is "{0} : {1}", filled with the version and the
    // formatted time.
    constexpr std::string_view pattern = "{0} : {1:dd-MM-yyyy HH:mm:ss}";
    const auto open = pattern.find("{1:");
    // The search starts at `open`; from the beginning it would stop at the brace of "{0}".
    const auto close = pattern.find('}', open);
    const auto timeFormat = pattern.substr(open + 3, close - open - 3);
    return Format(std::string(pattern.substr(0, open)) + "{1}" + std::string(pattern.substr(close + 1)),
                  AppInfo::AppVersion(), GameServices::Clock().Now().ToString(std::string(timeFormat)));
}
} // namespace

void CloudSaveController::UpdateDeviceInfoData() {
    auto& player = *Provider().playerData;
    const auto stamp = VersionStamp();
    // Written once, at the first upload of a save that has no such entry, and kept from then on.
    if (player.installedVersion.empty()) player.installedVersion = stamp;
    bool listed = false;
    // Looks for the version inside the entries instead of comparing whole stamps. A stamp also
    // holds the time, so a comparison of stamps would find no match and add an entry at every
    // upload.
    for (const auto& version : player.versions)
        listed = listed || version.find(AppInfo::AppVersion()) != std::string::npos;
    if (!listed) player.versions.Add(stamp);
    DeviceProfile::SetTimeInfo(player.deviceTimeData);
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow) {
        // The record takes the switches gathered since the last call in place of its former list,
        // and the screen flow starts a new one.
        player.screenSwitchList = flow->screenSwitchList;
        flow->screenSwitchList.clear();
    }
}

// The time is set before saving, so that the save on the device and the text uploaded right
// afterwards carry the same lastActiveTime.
void CloudSaveController::StampAndSave() {
    Provider().playerData->lastActiveTime = GameServices::Clock().Now().ToString("dd-MM-yyyy HH:mm:ss");
    Provider().SaveAllGame();
}

namespace {

// The save and the four balances in the store's order, each balance in the form `Form` writes.
template <class Form>
List<PairData> SavePairs() {
    using Keys = Tarvo::Service::CatalogItems;
    auto& provider = Provider();
    auto& economy = *provider.economy;
    // The balances go out twice, inside the save's text and as pairs of their own. Worlds count
    // from 0 here but from 1 in the keys: GetCurrency(0) is World1Coin, which OverrideGameData
    // reads back into "World_1_Coins".
    return {{CloudSaveController::CustomData, provider.GetGameDataString()},
            Form::GetPairData(Keys::Gem, economy.GetGems()),
            Form::GetPairData(Keys::World1Coin, provider.GetCurrency(0)),
            Form::GetPairData(Keys::World2Coin, provider.GetCurrency(1)),
            Form::GetPairData(Keys::BankNote, economy.GetWorldBankNotes())};
}

} // namespace

// The store's balances override those inside the save when it is read back, so creating the store sends the
// current balances too.
List<PairData> CloudSaveController::GetCreatePairs() {
    // Building the pairs is not a mere read: it also saves the game on the device.
    StampAndSave();
    return SavePairs<Tarvo::Service::PlayerDataItemRequestObj>();
}

List<PairData> CloudSaveController::GetUpdatePairs() {
    StampAndSave();
    return SavePairs<Tarvo::Service::PlayerDataOverrideReqObj>();
}

void CloudSaveController::OverrideGameData(GameData& save, const List<PairData>& pairs) {
    using Keys = Tarvo::Service::CatalogItems;
    // Links each store key to its cell in the save's economy data. A balance added here also needs
    // its line in SavePairs, or it is not sent up.
    const std::pair<const char*, std::string> balances[] = {{Keys::Gem, "Overall_Gem"},
                                                            {Keys::World1Coin, "World_1_Coins"},
                                                            {Keys::World2Coin, "World_2_Coins"},
                                                            {Keys::BankNote, "Overall_BankNotes"}};
    for (const auto& pair : pairs)
        for (const auto& [key, economyKey] : balances) {
            // The pair with the save itself matches none of the keys and falls through. Example: a
            // Gem pair of "250" beside a save that says 200 leaves 250 in "Overall_Gem".
            if (pair.key != key) continue;
            auto* cell = save.economyData->GetKeyValueData(economyKey);
            // A save without this cell stays as it is; none is created for it.
            if (!cell) continue;
            int value = 0;
            if (!TryParseInt(pair.value, value)) {
                QelDebug::LogError("Balance of " + pair.key + " is not an integer: " + pair.value);
                // A balance that cannot be read is logged and skipped, and the save keeps its own
                // number instead of dropping to the 0 in `value`.
                continue;
            }
            cell->value.value = value;
        }
}

Tarvo::Service::ServiceRequestCallback CloudSaveController::UploadCallback(std::function<void(bool)> onDone) {
    return [onDone = std::move(onDone)](bool isSuccess, const std::string& status, const JsonValue& data) {
        // Must run before onDone, which may start the waiting upload and publish SyncInProgress.
        // The other way round, the result of the finished upload would overwrite the state of the
        // running one.
        OnSaveData(isSuccess, status, data);
        if (onDone) onDone(isSuccess);
    };
}

// True means that the upload was started or queued and that onDone hears the result later. False
// means that nothing will be sent and onDone is not called, so the caller has to deal with that
// case itself.
bool CloudSaveController::SendGameDataToCloud(bool failedRead, std::function<void(bool)> onDone) {
    isFailToProcessPlayerData = failedRead;
    QelDebug::Log(Format("Send player data to cloud IsLoggedIn : {0}", IsLoggedIn() ? "True" : "False"));
    if (!IsLoggedIn() || !Instance) return false;
    auto& self = *Instance;
    // Requests made while an upload runs are merged into one that follows it. Example: three calls
    // during one upload lead to a single further upload, which builds its pairs when it starts and
    // so carries the newest save.
    if (self.uploadOnTheWay) {
        self.uploadWaiting = true;
        // One request to create the pairs is enough to make the merged upload a creating one.
        self.waitingCreates = self.waitingCreates || failedRead;
        if (onDone) self.waitingListeners.push_back(std::move(onDone));
        return true;
    }
    std::vector<std::function<void(bool)>> listeners;
    if (onDone) listeners.push_back(std::move(onDone));
    self.StartUpload(failedRead, std::move(listeners));
    return true;
}

void CloudSaveController::StartUpload(bool failedRead, std::vector<std::function<void(bool)>> listeners) {
    // Set before the request goes out: OnUploadAnswered clears it, and setting it after an answer
    // had come would block later uploads for good.
    uploadOnTheWay = true;
    // Changes the player record, so it must come before the pairs are built from the save.
    UpdateDeviceInfoData();
    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncInProgress);
    // The waiting upload starts before the listeners are told. Its pairs are thus already taken
    // from the current save when a listener such as the one in Logout wipes it.
    auto answered = [self = Ref<CloudSaveController>(this), listeners = std::move(listeners)](bool uploaded) {
        // A controller gone meanwhile (the game closed) has nobody left waiting.
        if (self) self->OnUploadAnswered();
        for (const auto& listener : listeners)
            listener(uploaded);
    };
    if (failedRead)
        PlayerService::CreateKeyPairs(GetCreatePairs(), UploadCallback(std::move(answered)));
    else
        PlayerService::UpdateKeyPairs(GetUpdatePairs(), UploadCallback(std::move(answered)));
    QelDebug::Log("Here in cloud after save");
}

void CloudSaveController::OnUploadAnswered() {
    // Cleared first, so that the controller is free again when nothing waits; StartUpload sets it
    // anew otherwise.
    uploadOnTheWay = false;
    if (!uploadWaiting) return;
    uploadWaiting = false;
    // The waiting fields are emptied before the next upload starts, so that requests made during
    // it gather in a fresh list and are not lost or answered twice.
    const bool creates = std::exchange(waitingCreates, false);
    auto listeners = std::exchange(waitingListeners, {});
    // The login may have ended while these requests waited. Their listeners still get an answer,
    // and `false` makes a waiting Logout keep the save.
    if (!IsLoggedIn()) {
        for (const auto& listener : listeners)
            listener(false);
        return;
    }
    StartUpload(creates, std::move(listeners));
}

void CloudSaveController::OnSaveData(bool isSuccess, const std::string& status, const JsonValue& data) {
    QelDebug::Log(Format("send data to cloud result - {0} ::: response :- {1}", isSuccess ? "True" : "False", status));
    // The answer may come when the controller is gone; the analytics then get an empty address.
    auto* self = Instance.TryGet();
    if (isSuccess) {
        AnalyticsMediator::Cloud_Sync("Success", self ? self->email : "");
        AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncSuccess);
        return;
    }
    AnalyticsMediator::Cloud_Sync(Format("On SaveData Fails : {0}", LoginManager::ResultText(data)),
                                  self ? self->email : "");
    AsyncLoginController::UpdateDataSyncProcess(SyncState::SyncFailed);
    // The failed answer is also passed on with the login it belongs to, for the check for a login
    // on several devices.
    LoginManager::MultipleDeviceLogin(LastLoginType(), data);
}

// ---- Switches ----

void CloudSaveController::LogoutFromCurrentAndLoginAgain(LoginType type, bool upload) {
    // The new login starts from the continuation, which does not run when the upload fails: the
    // player then stays with the current account. The login is not silent, and for such a login
    // CloudDataCompare::Decide takes the cloud copy without asking.
    Logout(upload, [self = Ref<CloudSaveController>(this), type] {
        if (!self) return;
        if (ProjectInitialization::instance)
            ProjectInitialization::instance->SetStatus(FeatureNames::REMOTECONFIG_FILL_DEFAULT);
        self->StartAuthentication(type, false);
    });
}

void CloudSaveController::Logout(bool upload, std::function<void()> then) {
    // Without an upload the local save is wiped at once, and progress that is not in the cloud
    // goes with it; the caller decides that.
    if (!upload) {
        FinishLogout();
        if (then) then();
        return;
    }
    // Wiping the save before an upload has landed would lose everything since the last successful one, and all of
    // it when the upload never started (no backend login): the save and the current login then stay, and the player
    // can try again.
    auto keepSave = [] {
        FacebookLoginSystem::SocialPopups::HideLoading();
        if (auto popups = Kelvane::Popup::VxPopupFlow::Instance())
            FacebookLoginSystem::SocialPopups::Show(popups->facebookLoginFailedPopup, {});
    };
    const bool sent =
        SendGameDataToCloud(false, [self = Ref<CloudSaveController>(this), then, keepSave](bool uploaded) {
            if (!self) return;
            if (!uploaded) {
                keepSave();
                return;
            }
            self->FinishLogout();
            if (then) then();
        });
    // When the request was accepted, the listener above finishes the sign-out or keeps the save.
    // When it was refused, the listener is not called, so the player has to be told here.
    if (sent) return;
    QelDebug::LogWarning("Logout kept the save: it could not be uploaded, as there is no backend login");
    keepSave();
}

// Returns the device to the state before a login. The order matters: the login ends first, then
// the preferences that must survive are read, everything is deleted, the blank save goes in, and
// the kept values are put back.
void CloudSaveController::FinishLogout() {
    EventManager::CurrentEvent.clear();
    ServiceConfig::ServerUserId.clear();
    // The token must go before the blank save is put in place. Without it SendGameDataToCloud
    // refuses, so the blank save cannot replace the account's cloud copy.
    ServiceConfig::ConnectAccessToken.clear();
    ServiceConfig::isCloudDataCompareDone = false;
    // A decision still waiting belongs to the account being left; a later Step would run it
    // against the blank save.
    LoginController().DisposePendingDecision();
    CloudDataCompare::isAwaitingChoice = false;
    ServiceConfig::LastLoginTypeForDevice.clear();
    Customization::CustomizationAPIService::DeleteDataOnLocal();
    Customization::AssetBundleDataHandler::Instance().ResetCustomisationData();
    auto& prefs = Prefs();
    const int sound = prefs.GetInt("IsSound", 1), music = prefs.GetInt("IsMusic", 1);
    // Whether the keys exist is noted apart from their values, since GetInt answers 1 for a
    // missing key. A player who has not touched the sound setting thus gets no stored value from
    // the sign-out.
    const bool hadSound = prefs.HasKey("IsSound"), hadMusic = prefs.HasKey("IsMusic");
    const int gdpr = prefs.GetInt("GDPRPopupCount"),
              multipleDevice = prefs.GetInt(LoginManager::MultipleDevicePopUpKey);
    const int loginOnceSkip = prefs.GetInt(IsServerLoginOnceSkipKey);
    // These ids are put back after the deletion, so that StoredAccountIds still finds them and the
    // next Facebook or Google login does not fall back to Guest.
    const auto facebookUserId = FacebookMain::FacebookUserId();
    const auto gpgsUserId = GooglePlayGamesController::GpgsUserId();
    const auto gpgsDisplayName = GooglePlayGamesController::GpgsDisplayName();
    // What was not read above falls back to its default: LastLoginType answers Guest, and the
    // thresholds return to their built-in values.
    prefs.DeleteAll();
    FacebookMain::SetFacebookUserId(facebookUserId);
    GooglePlayGamesController::SetGpgsUserId(gpgsUserId);
    GooglePlayGamesController::SetGpgsDisplayName(gpgsDisplayName);
    // The `true` goes with the blank save of a sign-out; the override with a cloud copy passes
    // `false`.
    Provider().overrideLocalData(GameData(), true);
    OnGameDataChanged(DataState::ResetData);
    // Lets ContinueWithLocalData report to start-up once more after the next login.
    IsReadyToUse = false;
    // The next login completes start-up again; until then nothing enters the game on the old state.
    if (ProjectInitialization::instance) ProjectInitialization::instance->AllInitializationDone = false;
    prefs.SetInt("GDPRPopupCount", gdpr);
    prefs.SetInt(LoginManager::MultipleDevicePopUpKey, multipleDevice);
    if (hadSound) prefs.SetInt("IsSound", sound);
    if (hadMusic) prefs.SetInt("IsMusic", music);
    prefs.SetInt(IsServerLoginOnceSkipKey, loginOnceSkip);
    // Comes last, when sound and music have their kept values again.
    SettingsScreenData::UpdateGameObj();
}

// ---- Device preferences ----

LoginType CloudSaveController::LastLoginType() {
    // A device without a stored type, on the first launch or after a sign-out, counts as Guest.
    return static_cast<LoginType>(Prefs().GetInt(LastLoginTypeKey, static_cast<int>(LoginType::Guest)));
}

void CloudSaveController::SetLastLoginType(LoginType type) {
    Prefs().SetInt(LastLoginTypeKey, static_cast<int>(type));
}

// The silent comparison asks when a difference reaches its threshold, not when it passes it. With
// a threshold of 100, 300 gems against 200 asks, and 299 against 200 does not on account of the
// gems. The built-in default holds until a value has been stored.
int CloudSaveController::GemThreshold() {
    return Prefs().GetInt(GemThresholdKey, DefaultGemThreshold);
}
int CloudSaveController::LevelThreshold() {
    return Prefs().GetInt(LevelThresholdKey, DefaultLevelThreshold);
}
int CloudSaveController::BankNotesThreshold() {
    return Prefs().GetInt(BankNotesThresholdKey, DefaultBankNotesThreshold);
}
int CloudSaveController::CoinsThreshold() {
    return Prefs().GetInt(CoinsThresholdKey, DefaultCoinsThreshold);
}
void CloudSaveController::SetGemThreshold(int value) {
    Prefs().SetInt(GemThresholdKey, value);
}
void CloudSaveController::SetLevelThreshold(int value) {
    Prefs().SetInt(LevelThresholdKey, value);
}
void CloudSaveController::SetBankNotesThreshold(int value) {
    Prefs().SetInt(BankNotesThresholdKey, value);
}
void CloudSaveController::SetCoinsThreshold(int value) {
    Prefs().SetInt(CoinsThresholdKey, value);
}

// Without a provider, a remote handler or a record the stored thresholds stay as they are, and the
// login goes on with them. The values are stored as they come, so a gem or level threshold below 1
// is fetched again at the next login.
void CloudSaveController::SetThresholdsFromRemote() {
    auto provider = DataProvider::instance;
    if (!provider || !provider->remoteDataHandler) return;
    auto record = provider->remoteDataHandler->GetCloudSaveData();
    if (!record) return;
    SetGemThreshold(record->gemThreshold);
    SetLevelThreshold(record->levelThreshold);
    SetBankNotesThreshold(record->bankNotesThreshold);
    SetCoinsThreshold(record->coinsThreshold);
}

login::LoginService::AccountIds CloudSaveController::StoredAccountIds() {
    // The values are matched to the fields by position. A changed order could put one account's id
    // or token in another's place, so it must follow the declaration of AccountIds.
    return {FacebookMain::FacebookUserId(), FacebookMain::FacebookAccessToken(),
            GooglePlayGamesController::GpgsUserId(), GooglePlayGamesController::GpgsAuthToken(),
            AppleLoginController::AppleUserId()};
}

} // namespace com::tarvo::qel::server::core
