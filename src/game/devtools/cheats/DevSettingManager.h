#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace com::tarvo::qel::devsettings {

class DevSettingViewHandler;

/// The static side of the developer status panel. Reporters queue their updates; the panel runs them in its
/// frame step, so a report made before the panel exists waits for it. In a cheat-enabled run Init makes the queue,
/// joins the backend login's status, the remote configuration's and the remote files' status hooks and the analytics
/// events to the panel's rows and report, and loads the panel's scene beside the first one.
class DevSettingManager {
public:
    static constexpr const char* DevSettingsScene = "DevSettings";

    static inline std::unique_ptr<std::deque<std::function<void()>>> _queueActions;
    static inline Ref<DevSettingViewHandler> _viewHandler;
    static inline List<std::string> _analyticEventList;
    static inline List<std::string> _remoteStorageFileStatusList;
    /// While set, freshly fetched remote configuration is not laid over on the way to the hub.
    static inline bool pauseRemoteConfigLazyLoading = false;

    /// Start-up, from the splash screen. Does nothing in a run without cheats.
    static void Init();
    static void SetView(const Ref<DevSettingViewHandler>& view);
    static std::string GetReportText();
    static std::string GetRemoteStorageFileReport();
    static void OnAnalyticsEventReport(const std::string& eventName, const std::string& parameterInfo);
    static void OnRemoteStorageFileStatusChange(const std::string& eventName, const std::string& parameterInfo);
    static void UpdateMigrationStatus(Color color, const std::string& message);
    static void UpdateServerLoginStatus(Color color, const std::string& status);
    static void OnRemoteConfigStatusChange(Color color, const std::string& status);
    static void DeQueueAction();
    static void CheatVisibilityToggle(bool isOn);
    /// Undoes Init, for programs that launch the game more than once.
    static void Reset();

private:
    static void Enqueue(std::function<void()> action);
};

/// The developer status panel: coloured icons with short texts for the save migration, the backend login and the
/// remote configuration, a report of analytics events or remote files, an alarm icon, and the switch that pauses
/// the late application of fetched remote configuration.
class DevSettingViewHandler : public Component {
public:
    static constexpr Color Blue{0, 0, 1, 1};
    static constexpr Color Amber{200 / 255.f, 150 / 255.f, 0, 1};

    Ref<Image> migrationStatusImage;
    Ref<Image> serverLoginStatusImage;
    Ref<Label> serverLoginStatusText;
    Ref<Image> remoteConfigStatusImage;
    Ref<Label> remoteConfigStatusText;
    Ref<Object> alarmIconGameObject;
    Ref<Label> reportText;

    void SetMigrationStatus(Color color);
    void SetServerLoginStatus(Color color, const std::string& status);
    void SetRemoteConfigStatus(Color color, const std::string& status);
    void SetAlarmIcon(const std::string& message);
    void SetReportText();
    void SetRemoteStorageReportText();
    void LoadRemoteConfigFetchedData();
    void ToggleCheatVisibility(bool isOn);

    AUTHORED(DevSettingViewHandler, migrationStatusImage, serverLoginStatusImage, serverLoginStatusText,
             remoteConfigStatusImage, remoteConfigStatusText, alarmIconGameObject, reportText)
    OPERATIONS(DevSettingViewHandler, SetReportText, SetRemoteStorageReportText, LoadRemoteConfigFetchedData)

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowReport(int kind, const std::string& text);
    int shownReport = 0;
};

} // namespace com::tarvo::qel::devsettings
