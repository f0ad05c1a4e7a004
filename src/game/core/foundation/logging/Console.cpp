/*
 * Writes console lines to the terminal and tells the log's listeners of them; errors go through
 * LogError with a captured stack trace instead.
 */
#include "game/core/foundation/logging/Console.h"

#include "base/Errors.h"
#include "base/LogMessages.h"

#include <cstdio>

void ConsoleLog(std::string_view text) {
#ifndef NDEBUG
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
#endif
    TellLogListeners(text, LogKind::Plain);
}

void ConsoleWarning(std::string_view text) {
    std::fprintf(stderr, "Warning: %.*s\n", static_cast<int>(text.size()), text.data());
    TellLogListeners(text, LogKind::Warning);
}

void ConsoleError(std::string_view text) {
    LogError(text, CaptureStackTrace(1));
}
