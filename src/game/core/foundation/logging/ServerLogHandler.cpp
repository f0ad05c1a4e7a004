#include "game/core/foundation/logging/ServerLogHandler.h"

#include "base/Containers.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/PendingHttp.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/records/RServerLogData.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/BuildHelper.h"
#include "platform/device/Device.h"
#include "platform/files/FileStore.h"
#include "platform/net/Reachability.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace {
/// A file descriptor closed with its owner.
class KeptFile {
public:
    KeptFile() = default;
    explicit KeptFile(int descriptor) : descriptor(descriptor) {}
    KeptFile(KeptFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    KeptFile& operator=(KeptFile&& other) noexcept {
        if (this != &other) {
            Close();
            descriptor = std::exchange(other.descriptor, -1);
        }
        return *this;
    }
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;
    ~KeptFile() { Close(); }

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    void Close() {
        if (descriptor >= 0) ::close(descriptor);
        descriptor = -1;
    }

private:
    int descriptor = -1;
};

struct HandlerState {
    bool setUp = false;
    ServerLogHandler::Settings logData;
    bool isSendLogFilesToServerRunning = false;
    std::string logFileName;
    std::string buildUdid;
    RoutineSubscription upload;
    /// The launch's file, kept open between frames, and the full path it was opened at.
    KeptFile logFile;
    std::string logFileFullPath;
};
HandlerState& State() {
    static HandlerState state;
    return state;
}

std::string Joined(std::string_view folder, std::string_view name) {
    return std::string(folder) + "/" + std::string(name);
}

/// The settings a server-log record's JSON gives; fields it leaves out keep a new record's values.
ServerLogHandler::Settings ReadSettings(const JsonValue& record) {
    ServerLogHandler::Settings settings;
    if (!record.IsObject()) throw FormatError("The server-log record is not a JSON object");
    if (auto* on = record.Find("isFeatureEnable")) settings.isFeatureEnable = on->AsBool();
    if (auto* devices = record.Find("userDevicesCsv"); devices && !devices->IsNull())
        settings.userDevicesCsv = devices->AsString();
    std::string live;
    if (auto* url = record.Find("liveLogServerUrl"); url && !url->IsNull()) live = url->AsString();
    settings.logServerUrl = live.empty() ? GameServices::DefaultLogServerUrl() : live;
    return settings;
}

ServerLogHandler::Settings NewSettings() {
    ServerLogHandler::Settings settings;
    settings.logServerUrl = GameServices::DefaultLogServerUrl();
    return settings;
}

ServerLogHandler::Settings GetServerLogData() {
    try {
        auto text = GameServices::Files().Read(ServerLogHandler::LogConfigFilePath());
        if (!text || text->empty()) return NewSettings();
        return ReadSettings(ParseJson(*text));
    } catch (const std::exception& e) {
        ConsoleError(Format("GetServerLogData Fails : {0}", e.what()));
        return NewSettings();
    }
}

platform::HttpRequest JsonPost(const std::string& url, std::string body) {
    platform::HttpRequest request;
    request.method = platform::HttpMethod::Post;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    request.service = "logs";
    return request;
}

/// Appends the lines to the launch's file, handed to the system before it returns so that they outlive the
/// process. The file stays open for the next frame's lines; it is opened again after a failed write, or at another
/// path when the data folder changed.
void AppendToLogFile(std::string_view lines) {
    auto& state = State();
    std::string path = GameServices::Files().FullPath(ServerLogHandler::LogFilePath());
    if (!state.logFile.IsOpen() || path != state.logFileFullPath) {
        state.logFile = KeptFile(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        if (!state.logFile.IsOpen()) throw std::runtime_error("the log file cannot be written");
        state.logFileFullPath = std::move(path);
    }
    while (!lines.empty()) {
        auto written = ::write(state.logFile.Descriptor(), lines.data(), lines.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            state.logFile.Close();
            throw std::runtime_error("the log file cannot be written");
        }
        lines.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::filesystem::file_time_type WrittenAt(const std::string& path) {
    std::error_code error;
    auto time = std::filesystem::last_write_time(GameServices::Files().FullPath(path), error);
    return error ? std::filesystem::file_time_type::min() : time;
}
} // namespace

void ServerLogHandler::Reset() {
    State() = HandlerState{};
}

void ServerLogHandler::EnsureSetUp() {
    auto& state = State();
    if (state.setUp) return;
    // Without services this throws, and the set-up is tried again at the next use.
    state.logFileName = "QEL_" + GameServices::Clock().Now().ToString(LogDatePattern) + ".log";
    state.setUp = true;
    state.buildUdid = CloudBuildHelper::BuildUid();
    state.logData = GetServerLogData();
    CreateFile(LogFilePath(), "");
    UpdateLogDirectoryFiles();
    ProcessConfigData(false);
}

const std::string& ServerLogHandler::LogFileName() {
    EnsureSetUp();
    return State().logFileName;
}
std::string ServerLogHandler::LogFilePath() {
    return Joined(DirectoryPath, LogFileName());
}
std::string ServerLogHandler::LogConfigFilePath() {
    return Joined(DirectoryPath, LogConfigFileName);
}
ServerLogHandler::Settings ServerLogHandler::CurrentSettings() {
    EnsureSetUp();
    return State().logData;
}
bool ServerLogHandler::IsSendLogFilesToServerRunning() {
    return State().isSendLogFilesToServerRunning;
}

LogData ServerLogHandler::MakeLogData(const LogStruct& entry) {
    LogData data;
    FillLogData(data, entry);
    return data;
}

void ServerLogHandler::FillLogData(LogData& data, const LogStruct& entry) {
    data.message = entry.logMessage;
    data.userID = com::tarvo::qel::server::common::ServiceConfig::ServerUserId;
    data.deviceID = GameServices::Device().DeviceId();
    // Lines follow each other within the same second: its text is made once.
    static std::int64_t madeSecond = -1;
    static DateTimeKind madeKind = DateTimeKind::Unspecified;
    static std::string madeText;
    DateTime now = GameServices::Clock().Now();
    std::int64_t second = now.Ticks() / 10'000'000;
    if (second != madeSecond || now.Kind() != madeKind || madeText.empty()) {
        madeText = now.ToString("MM/dd/yyyy HH:mm:ss");
        madeSecond = second;
        madeKind = now.Kind();
    }
    data.dateTime = madeText;
    data.category = entry.category;
    data.buildVersion = GameServices::AppVersion();
    data.buildUdid = State().buildUdid;
    data.logType = EnumName(entry.type);
    auto* facade = DataProvider::instance.TryGet();
    data.userLevelId = facade && facade->progressionHandler ? facade->GetCurrentLevelID() : "-1";
}

void ServerLogHandler::LogMessage(const LogStruct& entry) {
    LogMessages(std::span<const LogStruct>(&entry, 1));
}

void ServerLogHandler::LogMessages(std::span<const LogStruct> entries) {
    // A warning, for the terminal: as a plain line it would be queued for the file that just failed.
    auto warn = [](const std::exception& e) { ConsoleWarning(Format("SeverLog Error - {0}", e.what())); };
    // The lines and the record each is made from keep their storage from frame to frame.
    static std::string lines;
    static LogData line;
    lines.clear();
    try {
        EnsureSetUp();
        if (!State().logData.isFeatureEnable) return;
        // An entry that cannot be made into its line is left out; the others are still written.
        for (const auto& entry : entries) {
            auto lineStart = lines.size();
            try {
                FillLogData(line, entry);
                AppendJson(lines, line);
                lines += '\n';
            } catch (const std::exception& e) {
                lines.resize(lineStart);
                warn(e);
            }
        }
        if (lines.empty()) return;
        AppendToLogFile(lines);
    } catch (const std::exception& e) {
        warn(e);
    }
}

Routine ServerLogHandler::SendLogMessageToServer(LogStruct entry) {
    EnsureSetUp();
    auto& state = State();
    if (!state.logData.isFeatureEnable) co_return;
    auto post =
        PendingHttp::Send(GameServices::Http(), JsonPost(state.logData.logServerUrl, ToJson(MakeLogData(entry))));
    co_await post;
    QelDebug::Log("Server log send !!!", std::string_view{});
}

void ServerLogHandler::SetServerLogConfigData(std::string_view recordJson) {
    EnsureSetUp();
    auto& state = State();
    try {
        state.logData = ReadSettings(ParseJson(recordJson));
    } catch (const std::exception& e) {
        LogFailure("SetServerLogConfigData", e);
        return;
    }
    CreateFile(LogConfigFilePath(), recordJson);
    ProcessConfigData(false);
}

void ServerLogHandler::SetServerLogConfigData(const GameRemoteData::RServerLogData& record) {
    SetServerLogConfigData(ToJson(record));
}

void ServerLogHandler::OnSupportTeamButtonClick() {
    EnsureSetUp();
    ProcessConfigData(true);
}

void ServerLogHandler::ProcessConfigData(bool isWildSelectedUser) {
    auto& state = State();
    if (!state.logData.isFeatureEnable) return;
    if (GameServices::Reachability().Status() == platform::NetworkReach::None) return;
    if (!isWildSelectedUser) {
        const auto& devices = state.logData.userDevicesCsv;
        if (devices.empty() || devices.find(GameServices::Device().DeviceId()) == std::string::npos) return;
    }
    if (state.isSendLogFilesToServerRunning) return;
    state.upload = RunRoutine(SendLogFilesToServer());
}

Routine ServerLogHandler::SendLogFilesToServer() {
    auto& state = State();
    if (state.isSendLogFilesToServerRunning) co_return;
    state.isSendLogFilesToServerRunning = true;
    struct ClearFlag {
        ~ClearFlag() { State().isSendLogFilesToServerRunning = false; }
    } clearFlag;
    auto files = GetSortDirectoryFiles();
    if (!files) co_return;
    for (const auto& file : *files) {
        std::string text = GetFileAllText(file);
        if (text.empty()) {
            DeleteFile(file);
            continue;
        }
        for (int tries = 0; tries < MAX_RETRY_COUNT; ++tries) {
            auto post = PendingHttp::Send(GameServices::Http(), JsonPost(state.logData.logServerUrl, text));
            co_await post;
            if (post->Response().IsOk()) break;
        }
        DeleteFile(file);
    }
}

std::optional<std::vector<std::string>> ServerLogHandler::GetSortDirectoryFiles() {
    try {
        struct Found {
            std::string path;
            std::filesystem::file_time_type writtenAt;
        };
        std::vector<Found> found;
        for (const auto& name : GameServices::Files().ListFiles(DirectoryPath)) {
            if (!name.ends_with(".log")) continue;
            auto path = Joined(DirectoryPath, name);
            found.push_back({path, WrittenAt(path)});
        }
        StableSort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            return a.writtenAt != b.writtenAt ? a.writtenAt > b.writtenAt : a.path > b.path;
        });
        std::vector<std::string> paths;
        for (auto& f : found)
            paths.push_back(std::move(f.path));
        return paths;
    } catch (const std::exception& e) {
        ConsoleError(Format("GetSortDirectoryFiles Fails : {0} : {1}", DirectoryPath, e.what()));
        return std::nullopt;
    }
}

void ServerLogHandler::UpdateLogDirectoryFiles() {
    try {
        auto& files = GameServices::Files();
        if (!files.Exists(DirectoryPath)) {
            CreateFile(LogFilePath(), "");
            return;
        }
        auto sorted = GetSortDirectoryFiles();
        if (!sorted) return;
        for (std::size_t i = MAX_FILE_COUNT; i < sorted->size(); ++i)
            DeleteFile((*sorted)[i]);
    } catch (const std::exception& e) {
        ConsoleError(Format("ServerLog : Fails To Remove Unwanted Files : {0}", e.what()));
    }
}

bool ServerLogHandler::CreateFile(const std::string& filePath, std::string_view text) {
    try {
        GameServices::Files().Write(filePath, text);
        return true;
    } catch (const std::exception& e) {
        ConsoleError(Format("Create File Fails : {0} : {1}", filePath, e.what()));
        return false;
    }
}

std::string ServerLogHandler::GetFileAllText(const std::string& filePath) {
    try {
        return GameServices::Files().Read(filePath).value_or(std::string());
    } catch (const std::exception& e) {
        ConsoleError(Format("GetFileAllText Fails : {0} : {1}", filePath, e.what()));
        return {};
    }
}

void ServerLogHandler::DeleteFile(const std::string& filePath) {
    try {
        if (filePath == LogFilePath()) return;
        GameServices::Files().Delete(filePath);
    } catch (const std::exception& e) {
        ConsoleError(Format("DeleteFile Fails : {0} : {1}", filePath, e.what()));
    }
}
