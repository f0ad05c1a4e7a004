#pragma once
#include <string>
#include <string_view>

namespace com::tarvo::qel::init {

/// Where the backend is and which game token to send. Starts from the build's values, lays the downloaded copy of
/// "GlobalConfigData.json" over them (else the shipped one), then the player's own "GlobalConfigData.json" at the
/// top of the writable folder, and downloads the newest file for the next launch. The download has a place of its
/// own, so it never replaces the player's file: a backend named there stays named. The values in memory do not
/// change after Init. Main thread only.
class GlobalConfigData {
public:
    static constexpr const char* FileName = "GlobalConfigData.json";
    /// Where the downloaded file is kept in the writable folder.
    static constexpr const char* DownloadedFilePath = "Config/GlobalConfigData.json";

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

    /// The downloaded copy in the writable folder, the one shipped with the game, and the player's own settings.
    std::string _serverConfigFilePath = DownloadedFilePath;
    std::string _localConfigFilePath = FileName;
    std::string _userConfigFilePath = FileName;
    bool _isInitialized = false;
};

} // namespace com::tarvo::qel::init
