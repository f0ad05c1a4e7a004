#pragma once
#include <string_view>

/// The engine console. Errors reach the log hook with the stack where they were written (and so the log queue once
/// the logging wrapper is initialised); plain lines and warnings are told to the log's listeners (the logging
/// wrapper queues plain lines for the launch's log file). The terminal shows warnings and errors, and plain lines
/// only in a debug build.
void ConsoleLog(std::string_view text);
void ConsoleWarning(std::string_view text);
void ConsoleError(std::string_view text);
