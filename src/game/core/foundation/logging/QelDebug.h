#pragma once
#include "base/Handle.h"
#include "base/Text.h"
#include "game/core/foundation/logging/LogStruct.h"

#include <deque>
#include <string>
#include <string_view>

class Object;

/// The game's one logging entry point. Entries wait in a bounded queue that is drained every frame into the launch
/// log file (ServerLogHandler); errors of the engine console are captured with their stack traces. Plain logs go
/// only to the queue, warnings and errors also to the console. Main thread only.
class QelDebug {
public:
    /// More waiting entries than this make room by dropping the oldest, unless it is an error or an exception.
    static constexpr int QueueLimit = 20;

    /// Queues "QEL:<category> <message>".
    static void Log(std::string_view message, std::string_view category);
    template <class T>
    static void Log(const T& message, std::string_view category = {}) {
        Log(std::string_view(Format("{0}", message)), category);
    }
    /// Queues "QEL : <message>"; the context object is not used.
    template <class T>
    static void Log(const T& message, const Ref<Object>& context) {
        LogWithContext(Format("{0}", message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        Warning(Format("{0}", message));
    }
    template <class T>
    static void LogAssert(const T& message) {
        Assert(Format("{0}", message));
    }
    /// Writes "QEL : Error : <message>" to the console as an error; the console hook queues it with its stack.
    template <class T>
    static void LogError(const T& message) {
        ConsoleError(Format("{0}", message));
    }
    /// Queues the message as a plain log and posts it at once, with the given type and category, to the log server.
    static void LogToServer(std::string_view message, LogType type, std::string_view category);
    static void LogBlocker(std::string_view message);
    /// The analytics listener: every analytics event is also written to the launch log.
    static void AnalyticsLog(std::string_view eventName, std::string_view parameters);

    /// Adds an entry under the drop rule.
    static void LogServerMessage(std::string_view message, LogType type, std::string_view category);
    /// Hands every entry that waits now to the launch log file; entries added meanwhile wait for the next frame.
    static void ProcessQueueMessages();
    /// Installs the console hook and the per-frame drain, once.
    static void Init();
    /// Takes off what Init installed and empties the queue, as before the first Init: for a program that starts
    /// the game more than once, as the test programs do.
    static void Reset();
    static bool IsInitialized();

    /// The operating system's low-memory warning, with the sizes of system and graphics memory in megabytes.
    static void OnLowMemory(int systemMemoryMb, int graphicsMemoryMb);

    /// The waiting entries, oldest first.
    static const std::deque<LogStruct>& Queue();

private:
    static void LogWithContext(const std::string& message);
    static void Warning(const std::string& message);
    static void Assert(const std::string& message);
    static void ConsoleError(const std::string& message);
};
