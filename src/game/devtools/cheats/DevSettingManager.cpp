/*
 * Collects status reports from login, remote config, file downloads and analytics, and shows them
 * in a developer overlay scene. Status changes are queued as actions, which the view runs in its
 * own update, so those arriving before the scene is up wait for it. Analytics and file reports
 * skip the queue and go straight into lists that are joined to text on request. Init connects the
 * listeners and loads the scene, the view registers itself when it wakes, and Reset undoes the
 * connections and clears the shared state.
 */
#include "game/devtools/cheats/DevSettingManager.h"

#include "base/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/files/RemoteFilesDownloadController.h"
#include "game/online/backend/LoginService.h"

namespace com::tarvo::qel::devsettings {

REGISTER(DevSettingViewHandler)

namespace {
constexpr Color Yellow{1, 0.92f, 0.016f, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Red{1, 0, 0, 1};

std::string ReportLine(const std::string& name, const std::string& info) {
    return Format("{0} => {1} : {2} ", Time::RealtimeSinceStartup(), name, info);
}

std::string Joined(const List<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before every line but the first, so two lines "a" and "b" give "a", a
        // blank line and "b", with nothing trailing.
        if (i) text += "\n\n";
        text += lines[i];
    }
    return text;
}

// The ids handed out when the listeners were added; Reset needs them to remove exactly those.
struct Hooks {
    ListenerId login = 0, remoteConfig = 0, files = 0, analytics = 0;
};
Hooks& Connected() {
    static Hooks hooks;
    return hooks;
}
} // namespace

void DevSettingManager::Init() {
    // The queue doubles as the mark of a finished Init: while it exists, a second call would
    // connect every listener again and load the scene twice.
    if (!DevSettings::IsCheatEnable() || _queueActions) return;
    // Created before the listeners are added, because Enqueue drops actions while there is no
    // queue.
    _queueActions = std::make_unique<std::deque<std::function<void()>>>();
    auto& hooks = Connected();
    using com::tarvo::qel::server::login::LoginService;
    hooks.login = LoginService::LoginStatusAction.Add([](LoginService::StatusColor color, const std::string& status) {
        // A login color other than green and red is shown as yellow.
        Color c = color == LoginService::StatusColor::Green ? Green
                  : color == LoginService::StatusColor::Red ? Red
                                                            : Yellow;
        UpdateServerLoginStatus(c, status);
    });
    hooks.remoteConfig = RemoteConfigController::OnLogEventAction.Add(
        [](RemoteConfigController::StatusColor color, const std::string& status) {
            Color c = color == RemoteConfigController::StatusColor::Blue    ? DevSettingViewHandler::Blue
                      : color == RemoteConfigController::StatusColor::Green ? Green
                                                                            : Yellow;
            OnRemoteConfigStatusChange(c, status);
        });
    hooks.files = RemoteFilesDownloadController::OnLogEventAction.Add(
        [](const std::string& name, const std::string& status) { OnRemoteStorageFileStatusChange(name, status); });
    hooks.analytics = AnalyticsManager::SetEventAction(
        [](std::string name, std::string parameters) { OnAnalyticsEventReport(name, parameters); });
    // Loaded on top of the running scene, which stays as it is.
    SceneManager::LoadScene(DevSettingsScene, LoadSceneMode::Additive);
}

void DevSettingManager::Reset() {
    auto& hooks = Connected();
    using com::tarvo::qel::server::login::LoginService;
    LoginService::LoginStatusAction.Remove(hooks.login);
    RemoteConfigController::OnLogEventAction.Remove(hooks.remoteConfig);
    RemoteFilesDownloadController::OnLogEventAction.Remove(hooks.files);
    AnalyticsManager::RemoveEventAction(hooks.analytics);
    // Clears the ids, so that a second Reset does not try to remove the old listeners by them.
    hooks = {};
    // With the queue gone, status changes are dropped and Init may run again. Actions still
    // waiting are discarded with it.
    _queueActions.reset();
    _viewHandler = nullptr;
    _analyticEventList.clear();
    _remoteStorageFileStatusList.clear();
    pauseRemoteConfigLazyLoading = false;
}

void DevSettingManager::SetView(const Ref<DevSettingViewHandler>& view) {
    _viewHandler = view;
}

std::string DevSettingManager::GetReportText() {
    return Joined(_analyticEventList);
}

std::string DevSettingManager::GetRemoteStorageFileReport() {
    return Joined(_remoteStorageFileStatusList);
}

void DevSettingManager::OnAnalyticsEventReport(const std::string& eventName, const std::string& parameterInfo) {
    _analyticEventList.Add(ReportLine(eventName, parameterInfo));
}

void DevSettingManager::OnRemoteStorageFileStatusChange(const std::string& eventName,
                                                        const std::string& parameterInfo) {
    _remoteStorageFileStatusList.Add(ReportLine(eventName, parameterInfo));
}

void DevSettingManager::Enqueue(std::function<void()> action) {
    // Before Init and after Reset there is no queue, and the action is dropped without notice.
    if (_queueActions) _queueActions->push_back(std::move(action));
}

void DevSettingManager::UpdateMigrationStatus(Color color, const std::string& message) {
    // The color and text are captured by value because the action runs after this call has
    // returned. The view is looked up when the action runs, not now, since it may not exist yet.
    Enqueue([color, message] {
        if (auto* view = _viewHandler.TryGet()) {
            view->SetMigrationStatus(color);
            view->SetAlarmIcon(message);
        }
    });
}

void DevSettingManager::UpdateServerLoginStatus(Color color, const std::string& status) {
    Enqueue([color, status] {
        if (auto* view = _viewHandler.TryGet()) view->SetServerLoginStatus(color, status);
    });
}

void DevSettingManager::OnRemoteConfigStatusChange(Color color, const std::string& status) {
    Enqueue([color, status] {
        if (auto* view = _viewHandler.TryGet()) view->SetRemoteConfigStatus(color, status);
    });
}

void DevSettingManager::DeQueueAction() {
    // With no view the actions stay queued; running them now would lose the statuses, as each does
    // nothing without one.
    if (!_viewHandler) return;
    // The queue itself is tested on every round, as an action that led to Reset would have removed
    // it.
    while (_queueActions && !_queueActions->empty()) {
        // Taken out before it runs, so an action that throws is not run again in the next frame,
        // and one that enqueues another does not disturb it.
        auto action = std::move(_queueActions->front());
        _queueActions->pop_front();
        action();
    }
}

void DevSettingManager::CheatVisibilityToggle(bool isOn) {
    if (auto* view = _viewHandler.TryGet()) view->ToggleCheatVisibility(isOn);
}

void DevSettingViewHandler::Awake() {
    // Keeps the overlay when another scene replaces the current ones; otherwise the manager would
    // lose its view.
    DontDestroyOnLoad(Ref<Object>(&object()));
    DevSettingManager::SetView(Ref(this));
}

void DevSettingViewHandler::Update() {
    DevSettingManager::DeQueueAction();
}

void DevSettingViewHandler::SetMigrationStatus(Color color) {
    if (migrationStatusImage) migrationStatusImage->color = color;
}

void DevSettingViewHandler::SetServerLoginStatus(Color color, const std::string& status) {
    if (serverLoginStatusImage) serverLoginStatusImage->color = color;
    if (serverLoginStatusText) serverLoginStatusText->SetText(status);
}

void DevSettingViewHandler::SetRemoteConfigStatus(Color color, const std::string& status) {
    if (remoteConfigStatusImage) remoteConfigStatusImage->color = color;
    if (remoteConfigStatusText) remoteConfigStatusText->SetText(status);
}

void DevSettingViewHandler::SetAlarmIcon(const std::string& message) {
    // The icon appears when the message contains "400" anywhere, and no later message hides it
    // here.
    if (message.find("400") != std::string::npos && alarmIconGameObject) alarmIconGameObject->SetActive(true);
}

// The kind tells which report is on show, with 0 for none. Choosing 1 opens the box, then choosing
// 2 swaps the text and leaves it open, and choosing 2 again closes it and sets the kind back to 0.
void DevSettingViewHandler::ShowReport(int kind, const std::string& text) {
    if (!reportText) return;
    reportText->SetText(text);
    // The report's box shows while a report is chosen; choosing the shown one again puts it away.
    auto box = reportText->object().Parent();
    if (!box) return;
    // The box's own state is tested along with the kind, so a box that was hidden by other means
    // opens at the next choice.
    bool hide = box->ActiveSelf() && shownReport == kind;
    box->SetActive(!hide);
    shownReport = hide ? 0 : kind;
}

void DevSettingViewHandler::SetReportText() {
    ShowReport(1, DevSettingManager::GetReportText());
}

void DevSettingViewHandler::SetRemoteStorageReportText() {
    ShowReport(2, DevSettingManager::GetRemoteStorageFileReport());
}

// Uses the status image's color as the state of the switch: blue turns to amber and pauses the
// lazy loading, amber turns back to blue and resumes it. In other colors the press does nothing.
void DevSettingViewHandler::LoadRemoteConfigFetchedData() {
    if (!remoteConfigStatusImage) return;
    Color now = remoteConfigStatusImage->color;
    Color next;
    if (now == Blue) {
        DevSettingManager::pauseRemoteConfigLazyLoading = true;
        next = Amber;
    } else if (now == Amber) {
        DevSettingManager::pauseRemoteConfigLazyLoading = false;
        next = Blue;
    } else {
        return;
    }
    // Painting the new color also stores the new state, which the next press reads. A status
    // report arriving in between overwrites both the color and the "RC" text.
    SetRemoteConfigStatus(next, "RC");
}

void DevSettingViewHandler::ToggleCheatVisibility(bool isOn) {
    // Hidden through its canvas group and not deactivated, so the view's Update goes on emptying
    // the queue while nothing is visible.
    if (auto group = object().GetComponent<CanvasGroup>()) {
        group->alpha = isOn ? 1.f : 0.f;
        group->interactable = isOn;
    }
}

} // namespace com::tarvo::qel::devsettings
