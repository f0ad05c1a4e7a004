#pragma once
#include <string>
#include <string_view>

namespace com::tarvo::qel::init {

/// Where the backend is and which game token to send. Starts from the build's values, lays
/// "GlobalConfigData.json" over them (the writable copy, else the shipped one), and downloads the newest file for
/// the next launch. The values in memory do not change after Init. Main thread only.
class GlobalConfigData {
public:
    static constexpr const char* FileName = "GlobalConfigData.json";

    static GlobalConfigData& Instance();

    /// Once a process; later calls do nothing.
    void Init();
    /// Forgets the values and Init: the next Instance starts from the built-in values of the services installed
    /// then, as for a game started again in the same process.
    static void Reset();

    static const std::string& ServerUrl() { return Instance().liveServerUrl; }
    static const std::string& GameToken() { return Instance().liveGameToken; }
    static const std::string& OldServerUrl() { return Instance().oldServerUrl; }
    std::string GlobalConfigFileUrl() const { return Combine(liveServerUrl, globalConfigPath); }
    std::string SplashScreenAnalyticsUrl() const { return Combine(liveServerUrl, splashScreenAnalyticsPath); }
    std::string PlayerDataMigrationFailAnalyticsUrl() const {
        return Combine(liveServerUrl, playerDataMigrationFailAnalyticsPath);
    }
    std::string PlayerStaticDataUrl() const { return Combine(liveServerUrl, playerStaticDataUrl); }

    /// Lays a file's JSON over the values; false for an empty text or one that is not JSON.
    bool Overlay(std::string_view text);
    static std::string Combine(std::string_view base, std::string_view path);

    std::string oldServerUrl;
    std::string liveServerUrl;
    std::string stageServerUrl;
    std::string devServerUrl;
    std::string liveGameToken;
    std::string stageGameToken;
    std::string devGameToken;
    std::string globalConfigPath = "api/globalConfig/downloadfile";
    std::string splashScreenAnalyticsPath = "api/metric/session/createTemp";
    std::string playerDataMigrationFailAnalyticsPath = "api/player/playerMigrationFail";
    std::string playerStaticDataUrl = "api/player/playerStaticData";

private:
    GlobalConfigData();
    void Download();

    /// The downloaded copy in the writable folder, and the one shipped with the game.
    std::string _serverConfigFilePath = FileName;
    std::string _localConfigFilePath = FileName;
    bool _isInitialized = false;
};

} // namespace com::tarvo::qel::init
