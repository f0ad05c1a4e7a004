#pragma once
#include <string_view>

/// The engine console. Errors reach the log hook with the stack where they were written (and so the log queue once
/// the logging wrapper is initialised); plain lines and warnings are shown and told to the log's listeners only.
void ConsoleLog(std::string_view text);
void ConsoleWarning(std::string_view text);
void ConsoleError(std::string_view text);
