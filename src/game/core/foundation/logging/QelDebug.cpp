/*
 * Gathers log lines from the game, the console and analytics in one queue, and hands them to
 * ServerLogHandler in a batch each frame. Init installs the hooks and starts the routine that
 * drains the queue; before that, entries wait under the drop rule. LogToServer also starts a
 * routine that sends its entry separately. Reset removes the hooks and clears the shared state,
 * after which Init can run again.
 */
#include "game/core/foundation/logging/QelDebug.h"

#include "engine/core/Application.h"

#include "base/Errors.h"
#include "base/LogMessages.h"
#include "engine/routines/Routine.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/foundation/logging/Console.h"
#include "game/core/foundation/logging/ServerLogHandler.h"

#include <cstdio>
#include <thread>
#include <vector>

namespace {
// Holds all that Reset has to clear, so that assigning a fresh LogState is enough.
struct LogState {
    bool isInitialized = false;
    std::deque<LogStruct> messageQueue;
    std::thread::id mainThread;
    RoutineSubscription drain;
    std::vector<RoutineSubscription> posts;
    ListenerId lowMemory = 0, analytics = 0, plainLines = 0;
};
// Built on first use, so a line logged while other statics are being set up finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

/// Adds an entry under the drop rule.
void Enqueue(LogStruct entry) {
    auto& queue = State().messageQueue;
    // At most one entry is dropped for each one added, and only from the front. With a limit of
    // 100, a queue without errors levels off at 101; an error at the front stops the dropping, and
    // the queue grows until it is drained.
    if (static_cast<int>(queue.size()) > QelDebug::QueueLimit && !queue.front().CheckIfLogIsError()) queue.pop_front();
    queue.push_back(std::move(entry));
}

/// The engine console's error hook: errors of the main thread are queued with their stack trace.
void ConsoleHook(std::string_view message, std::string_view stackTrace) {
    std::fprintf(stderr, "%.*s\n%.*s", static_cast<int>(message.size()), message.data(),
                 static_cast<int>(stackTrace.size()), stackTrace.data());
    // The queue has no lock, so an error from another thread is printed but not queued.
    if (std::this_thread::get_id() != State().mainThread) return;
    QelDebug::LogServerMessage(std::string(message) + " : " + std::string(stackTrace), LogType::Error, {});
}

Routine DrainEveryFrame() {
    while (true) {
        QelDebug::ProcessQueueMessages();
        // The wait hands control back to the game; without it the loop would never let the frame
        // finish.
        co_await WaitFrame();
    }
}

// Keeps a routine's subscription while it runs. Finished ones are cleared out when the next post
// arrives, and one that ended at once is not stored.
void KeepPost(RoutineSubscription post) {
    auto& posts = State().posts;
    std::erase_if(posts, [](const RoutineSubscription& p) { return !p.IsRunning(); });
    if (post.IsRunning()) posts.push_back(std::move(post));
}
} // namespace

void QelDebug::Log(std::string_view message, std::string_view category) {
    LogServerMessage(Format("QEL:{0} {1}", category, message), LogType::Log, category);
}

void QelDebug::LogWithContext(const std::string& message) {
    LogServerMessage(Format("QEL : {0}", message), LogType::Log, {});
}

void QelDebug::Warning(const std::string& message) {
    std::string text = Format("QEL : Warning : {0}", message);
    // Tells the listeners, but the one Init adds takes plain lines only, so the warning enters the
    // queue once, by the call below.
    ConsoleWarning(text);
    LogServerMessage(text, LogType::Warning, {});
}

void QelDebug::Assert(const std::string& message) {
    std::string text = Format("QEL : Assert : {0}", message);
    TellLogListeners(text, LogKind::Assert);
    LogServerMessage(text, LogType::Assert, {});
}

// Does not queue the line itself: the hook set by Init does so and adds the stack trace. The
// leading :: picks the global function; without it the method would call itself.
void QelDebug::ConsoleError(const std::string& message) {
    ::ConsoleError(Format("QEL : Error : {0}", message));
}

void QelDebug::LogToServer(std::string_view message, LogType type, std::string_view category) {
    std::string text = "QEL LogToServer : " + std::string(message);
    // Queued as an ordinary line with an empty category, so the drop rule may discard it; the
    // entry sent below is separate and carries the caller's type and category.
    Log(std::string_view(text), std::string_view{});
    LogStruct entry{text, type, std::string(category)};
    KeepPost(RunRoutine(ServerLogHandler::SendLogMessageToServer(entry)));
}

void QelDebug::LogBlocker(std::string_view message) {
    LogToServer(message, LogType::Error, "Blocker");
}

void QelDebug::AnalyticsLog(std::string_view eventName, std::string_view parameters) {
    // The line Log makes of it, put together once.
    constexpr std::string_view category = "Analytics_Events";
    // The head has to match the prefix Log would write for this category. Event "Tap" with "a=1"
    // gives "QEL:Analytics_Events Event - Tap : Params - a=1".
    constexpr std::string_view head = "QEL:Analytics_Events Event - ", middle = " : Params - ";
    std::string line;
    line.reserve(head.size() + eventName.size() + middle.size() + parameters.size());
    line.append(head).append(eventName).append(middle).append(parameters);
    Enqueue({std::move(line), LogType::Log, std::string(category)});
}

void QelDebug::LogServerMessage(std::string_view message, LogType type, std::string_view category) {
    Enqueue({std::string(message), type, std::string(category)});
}

void QelDebug::ProcessQueueMessages() {
    auto& queue = State().messageQueue;
    if (queue.empty()) return;
    // Entries queued while these are written wait for the next frame.
    static std::vector<LogStruct> batch;
    batch.clear();
    for (auto& entry : queue)
        batch.push_back(std::move(entry));
    // Emptied before the writing starts, so a batch whose writing throws is given up and not tried
    // again.
    queue.clear();
    try {
        ServerLogHandler::LogMessages(batch);
    } catch (...) { // NOLINT(bugprone-empty-catch): a failing file leaves the game running, as a failed line did
    }
    batch.clear();
}

void QelDebug::Init() {
    auto& state = State();
    if (state.isInitialized) return;
    // Set before the hooks go in, so that Reset still removes those already installed if a later
    // step throws.
    state.isInitialized = true;
    try {
        // Init has to run on the main thread, and this has to come before the hook, which compares
        // each error's thread with it.
        state.mainThread = std::this_thread::get_id();
        SetLogHook(&ConsoleHook);
        state.lowMemory = Application::LowMemory().Add(
            [] { OnLowMemory(Application::SystemMemorySize(), Application::GraphicsMemorySize()); });
        // The plain console lines go to the launch's log file (a release build keeps them off the terminal).
        state.plainLines = LogMessages().Add([](std::string_view message, std::string_view, LogKind kind) {
            // Warnings, asserts and errors made through QelDebug reach the queue by other ways;
            // taking them here too would queue them twice.
            if (kind == LogKind::Plain) LogServerMessage(message, LogType::Log, {});
        });
        state.drain = RunRoutine(DrainEveryFrame());
        state.analytics = AnalyticsManager::SetEventAction(
            [](const std::string& eventName, const std::string& parameters) { AnalyticsLog(eventName, parameters); });
    } catch (...) { // NOLINT(bugprone-empty-catch): the log cannot report its own set-up failing
        // Hooks that were installed stay; the rest are not tried again.
    }
}

void QelDebug::Reset() {
    auto& state = State();
    if (state.isInitialized) {
        // The hooks come out while the state still holds their ids. Entries not yet drained are
        // discarded with the old state.
        SetLogHook({});
        Application::LowMemory().Remove(state.lowMemory);
        LogMessages().Remove(state.plainLines);
        AnalyticsManager::RemoveEventAction(state.analytics);
    }
    state = LogState{};
}

bool QelDebug::IsInitialized() {
    return State().isInitialized;
}

void QelDebug::OnLowMemory(int systemMemoryMb, int graphicsMemoryMb) {
    // Logged as an error, so once the hook has queued it the drop rule spares it.
    LogError(Format("Low Memory : {0} : {1}", systemMemoryMb, graphicsMemoryMb));
}

// Gives the live queue, not a copy: its contents change with the next line logged or the next
// drain.
const std::deque<LogStruct>& QelDebug::Queue() {
    return State().messageQueue;
}
