#pragma once
#include "base/Reflect.h"

#include <string>

/// The kinds of log lines, numbered as the engine numbers them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
ENUM_NAMES(LogType, Error, Assert, Warning, Log, Exception)

/// One entry of the log queue.
struct LogStruct {
    std::string logMessage;
    LogType type = LogType::Log;
    std::string category;

    /// Errors and exceptions survive the queue's drop rule.
    bool CheckIfLogIsError() const { return (static_cast<int>(type) & ~4) == 0; }
};
