#include "local/DesktopServices.h"

#include "base/time/LaunchSteps.h"
#include "local/server/LocalServer.h"
#include "platform/PlatformError.h"
#include "platform/device/RandomId.h"
#include "platform/files/AtomicFile.h"

#include <nlohmann/json.hpp>

namespace local {

namespace {

std::string ReportingFolder(const platform::DataFolder& data) {
    std::string folder = data.PlatformPath() + "/events";
    platform::MakeFolders(folder);
    return folder;
}

/// Nothing when the copy is missing, empty or not JSON, as the game's own reading of it.
std::optional<std::string> LiveServerUrlOf(const platform::FileStore& store) {
    std::optional<std::string> text;
    try {
        text = store.Read("GlobalConfigData.json");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!text || text->empty()) return std::nullopt;
    auto config = nlohmann::json::parse(*text, nullptr, false);
    if (config.is_discarded()) return std::nullopt;
    auto url = config.find("liveServerUrl");
    return url != config.end() && url->is_string() ? url->get<std::string>() : std::string();
}

std::map<std::string, platform::StoreProduct> PriceList(const platform::FileStore& content,
                                                        std::vector<std::string>& problems) {
    try {
        auto text = content.Read("store-prices.json");
        if (text) return LocalStore::ParsePriceList(*text);
    } catch (const std::exception& error) {
        problems.push_back(std::string("The store's price list was not read: ") + error.what());
    }
    return {};
}

} // namespace

std::string DesktopServices::ConfiguredBackend(const platform::FileStore& writable,
                                               const platform::FileStore& shipped) {
    if (auto url = LiveServerUrlOf(writable)) return *url;
    return LiveServerUrlOf(shipped).value_or(std::string());
}

DesktopServices::DesktopServices(DesktopServicesOptions options)
    : data(options.claimedData
               ? std::move(options.claimedData)
               : std::make_shared<platform::DataFolder>(options.dataFolder.value_or(platform::DefaultDataFolder()))),
      content(options.contentFolder, platform::DiskFileStore::Access::ReadOnly),
      contentCache(data->PlatformPath() + "/content-cache", platform::DiskFileStore::Access::Writable),
      preferences(data->PlatformFiles(), "preferences"), device(data->PlatformFiles()),
      credentials(data->PlatformFiles(), "credentials"), http(control), reachability(http, control),
      reporting(ReportingFolder(*data), clock, control), contentDelivery(http, contentCache, &content),
      store(dialogs, control, PriceList(content, problems), &data->PlatformFiles()), video(dialogs, control),
      social(dialogs, control, credentials, signInTokens), games(dialogs, control, credentials, signInTokens),
      review(dialogs, control), update(http), support(dialogs, control), push(http, device),
      notifications(data->PlatformFiles(), clock, options.notifier) {
    launch_steps::Mark("services made");
    // Until the running game hands in its drawn dialogs (UseDialogs), as in tests, they answer by themselves.
    dialogs.target = &automaticDialogs;
    if (!preferences.Problem().empty()) problems.push_back(preferences.Problem());
    // The frame loop saves the preferences after every frame that changed them; the disk must not hold it up.
    preferences.WriteInBackground(true);
    if (!store.Problem().empty()) problems.push_back(store.Problem());
    // The local test account's picture ships with the game.
    try {
        if (auto picture = content.Read(ProfilePicturePath)) social.SetPicture(std::move(*picture));
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the picture is optional
        // The account then has no picture, as one that never set it.
    }
    backendUrl = options.backendUrl.value_or(ConfiguredBackend(data->Files(), content));
    gameToken = options.gameToken;
    if (backendUrl.empty()) {
        // Another program on this machine must not pass for the game: the server takes only the token it is given.
        if (gameToken.empty()) gameToken = platform::RandomHex(32);
        LocalServerOptions serverOptions;
        serverOptions.dataFolder = data->PlatformPath();
        serverOptions.servedFolder = options.servedFolder;
        serverOptions.gameToken = gameToken;
        serverOptions.signInKey = options.signInKey;
        serverOptions.clock = &clock;
        server = std::make_unique<LocalServer>(serverOptions);
        server->Start();
        launch_steps::Mark("local server started");
        backendUrl = server->BaseUrl();
        signInTokens.SetKey(server->SignInKey());
    } else {
        if (backendUrl.back() != '/') backendUrl += '/';
        signInTokens.SetKey(options.signInKey.empty() ? SignInTokens::NewKey() : options.signInKey);
    }
    remoteConfig = std::make_unique<ServerRemoteConfig>(http, data->PlatformFiles(), clock, backendUrl);
    fileStorage = std::make_unique<ServerFileStorage>(http, backendUrl);
    update.SetBackend(backendUrl);
    push.SetBackend(backendUrl, gameToken);
}

DesktopServices::~DesktopServices() {
    if (server) server->Stop();
    try {
        preferences.Save();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a destructor has nobody to report to
        // Quitting goes on; the last changes are lost, the file stays whole.
    }
}

void DesktopServices::Poll() {
    http.Poll();
    reachability.Poll();
    reporting.Poll();
    contentDelivery.Poll();
    automaticDialogs.Poll();
    store.Poll();
    video.Poll();
    social.Poll();
    games.Poll();
    review.Poll();
    support.Poll();
    push.Poll();
    notifications.Poll();
    remoteConfig->Poll();
}

std::string DesktopServices::Save() {
    try {
        preferences.Save();
    } catch (const platform::PlatformError& error) {
        if (saveFailure == error.what()) return {};
        saveFailure = error.what();
        return saveFailure + "; the settings are written again at the next save.";
    }
    return {};
}

void DesktopServices::SettlePreferences() {
    preferences.Save();
    preferences.Settle();
}

} // namespace local
