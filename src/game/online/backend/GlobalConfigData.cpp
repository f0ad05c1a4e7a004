/*
 * Builds the backend addresses and tokens in layers, each overwriting only the keys it holds. The
 * constructor takes the first values from GameServices, Init lays the config files over them, and
 * Download then asks for a fresh copy at the address those layers yield. The answer goes to disk
 * alone, for a later Init to read. One lazily built instance holds the values until Reset drops
 * it.
 */
#include "game/online/backend/GlobalConfigData.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"

#include <array>
#include <optional>
#include <utility>

namespace com::tarvo::qel::init {

namespace {

void LogFailure(const std::string& text) {
    QelDebug::LogError(text);
}

// No value from the store and a thrown read error both give an empty text, which Overlay answers
// with false, so Init can go on to the next source.
std::string ReadCopy(platform::FileStore& store, const std::string& path) {
    try {
        return store.Read(path).value_or(std::string());
    } catch (const std::exception& e) {
        LogFailure(Format("GetServerConfigFile : Fails : {0}", e.what()));
        return {};
    }
}

} // namespace

namespace {
std::optional<GlobalConfigData>& Held() {
    static std::optional<GlobalConfigData> instance;
    return instance;
}
} // namespace

GlobalConfigData& GlobalConfigData::Instance() {
    auto& instance = Held();
    // The constructor is private and std::optional cannot call it, so the object is made here and
    // moved in.
    if (!instance) instance.emplace(GlobalConfigData());
    return *instance;
}

// The built-in address and token are the build's settings, which the app installs with the services.
GlobalConfigData::GlobalConfigData() {
    // An instance made before the services are installed starts with an empty live address and
    // token, and does not ask GameServices again until Reset.
    if (!GameServices::IsInstalled()) return;
    liveServerUrl = GameServices::BackendUrl();
    liveGameToken = GameServices::GameToken();
}

void GlobalConfigData::Reset() {
    Held().reset();
}

void GlobalConfigData::Init() {
    if (_isInitialized) return;
    _isInitialized = true;
    // The shipped copy is read only when the downloaded one is empty or does not parse; the two
    // are not merged.
    if (!Overlay(ReadCopy(GameServices::Files(), _serverConfigFilePath)))
        Overlay(ReadCopy(GameServices::Content(), _localConfigFilePath));
    // What the player wrote wins over what was downloaded or shipped.
    Overlay(ReadCopy(GameServices::Files(), _userConfigFilePath));
    // Comes last because the request's address is built from liveServerUrl and globalConfigPath,
    // which the layers above may change.
    Download();
}

bool GlobalConfigData::Overlay(std::string_view text) {
    if (text.empty()) return false;
    JsonValue json;
    try {
        json = ParseJson(text);
    } catch (const std::exception& e) {
        // The file's content stays out of the log: it holds the game tokens.
        LogFailure(Format("GlobalConfigData : Fails : {0}", e.what()));
        return false;
    }
    // JSON of another kind, such as [], changes nothing but counts as read, so Init does not fall
    // back to the shipped copy.
    if (!json.IsObject()) return true;
    const std::array<std::pair<const char*, std::string*>, 11> members{{
        {"oldServerUrl", &oldServerUrl},
        {"liveServerUrl", &liveServerUrl},
        {"stageServerUrl", &stageServerUrl},
        {"devServerUrl", &devServerUrl},
        {"liveGameToken", &liveGameToken},
        {"stageGameToken", &stageGameToken},
        {"devGameToken", &devGameToken},
        {"globalConfigPath", &globalConfigPath},
        {"splashScreenAnalyticsPath", &splashScreenAnalyticsPath},
        {"playerDataMigrationFailAnalyticsPath", &playerDataMigrationFailAnalyticsPath},
        {"playerStaticDataUrl", &playerStaticDataUrl},
    }};
    // A key that is absent or not a string leaves its member alone, while an empty string does
    // overwrite it.
    for (const auto& [key, member] : members)
        if (const auto* value = json.Find(key); value && value->IsString()) *member = value->AsString();
    return true;
}

// Adds a slash only where the base lacks one: "host" and "host/" with "api/x" both give
// "host/api/x". An empty base gives the path alone.
std::string GlobalConfigData::Combine(std::string_view base, std::string_view path) {
    std::string joined(base);
    if (!joined.empty() && joined.back() != '/') joined += '/';
    return joined + std::string(path);
}

void GlobalConfigData::Download() {
    platform::HttpRequest request;
    request.url = GlobalConfigFileUrl();
    request.service = "backend";
    // The callback holds its own copy of the path and does not use this object, so Reset may
    // destroy the instance while the request runs.
    GameServices::Http().Send(std::move(request),
                              [path = _serverConfigFilePath](const platform::HttpResponse& response) {
                                  if (response.result != platform::HttpResult::Success) {
                                      LogFailure("UpdateServerConfigFile : Fails : " + response.error);
                                      return;
                                  }
                                  // Writing an empty body would wipe the stored copy, and the next
                                  // Init would have to use the shipped file.
                                  if (response.body.empty()) return;
                                  try {
                                      GameServices::Files().Write(path, response.body);
                                  } catch (const std::exception& e) {
                                      LogFailure(Format("SetServerConfigFile : Fails : {0}", e.what()));
                                  }
                              });
}

} // namespace com::tarvo::qel::init
