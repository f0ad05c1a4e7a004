#pragma once
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "game/core/foundation/logging/LogStruct.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameRemoteData {
struct RServerLogData;
}

/// One line of a launch log file, and the body of a one-message post. Every field is always written.
struct LogData {
    std::string message;
    std::string userID;
    std::string deviceID;
    std::string dateTime;
    std::string category;
    std::string buildVersion;
    std::string buildUdid;
    std::string logType;
    std::string userLevelId;
    RECORD(LogData, message, userID, deviceID, dateTime, category, buildVersion, buildUdid, logType, userLevelId)
};

/// Keeps one log file of JSON lines per launch in the folder "Logs" of the writable data folder, only the three
/// newest, and posts them to the log server for support. Sets itself up at its first use, which fixes the current
/// launch's file name. Main thread only.
class ServerLogHandler {
public:
    static constexpr int MAX_FILE_COUNT = 3;
    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr std::string_view LogDatePattern = "dd_HH_mm_ss_fff";
    static constexpr std::string_view LogConfigFileName = "QEL_Log_Config.txt";
    static constexpr std::string_view DirectoryPath = "Logs";

    /// What the handler reads of the server-log record in force.
    struct Settings {
        bool isFeatureEnable = true;
        std::string userDevicesCsv;
        /// The record's own upload address, else the build's default log endpoint.
        std::string logServerUrl;
    };

    /// Appends the entry as one line of the current log file; dropped while the feature is off.
    static void LogMessage(const LogStruct& entry);
    /// The same for each entry in order, the file opened once for them all.
    static void LogMessages(std::span<const LogStruct> entries);
    /// Posts one entry at once, without retry.
    static Routine SendLogMessageToServer(LogStruct entry);
    /// Installs a server-log record given as its JSON text: keeps it for the next launch and uploads the log files
    /// now when this device is listed.
    static void SetServerLogConfigData(std::string_view recordJson);
    /// The same with the record of the remote data.
    static void SetServerLogConfigData(const GameRemoteData::RServerLogData& record);
    /// The player asked for support: uploads the log files whatever the device list says.
    static void OnSupportTeamButtonClick();
    /// Starts the upload of every log file when the feature is on, the network reachable, and the device chosen.
    static void ProcessConfigData(bool isWildSelectedUser);
    static Routine SendLogFilesToServer();

    /// The log files, newest first, as paths of the writable folder; nothing when the folder cannot be listed.
    static std::optional<std::vector<std::string>> GetSortDirectoryFiles();
    /// Removes all but the MAX_FILE_COUNT newest log files.
    static void UpdateLogDirectoryFiles();
    /// Writes `text` as the whole file, making the folder when missing; false (and a console error) on failure.
    static bool CreateFile(const std::string& filePath, std::string_view text);
    /// The file's text; empty when it is missing or cannot be read.
    static std::string GetFileAllText(const std::string& filePath);
    /// Deletes a log file, never the current launch's.
    static void DeleteFile(const std::string& filePath);

    static const std::string& LogFileName();
    static std::string LogFilePath();
    static std::string LogConfigFilePath();
    static Settings CurrentSettings();
    static bool IsSendLogFilesToServerRunning();
    /// Forgets this launch's log file and settings and stops an upload, so that the next use sets up again: for a
    /// program that starts the game more than once, as the test programs do.
    static void Reset();

private:
    static void EnsureSetUp();
    static LogData MakeLogData(const LogStruct& entry);
    /// The same into `data`, whose texts keep their storage.
    static void FillLogData(LogData& data, const LogStruct& entry);
};
