#pragma once
#include "base/Event.h"

#include <string_view>

/// The kind of a message told to the log's listeners.
enum class LogKind { Plain, Warning, Error, Assert, Exception };

/// Every message the log is told of (plain lines and warnings as well as failures), with its stack trace and kind.
/// Any number of listeners may join. Only messages of the thread that started the program reach them, so that
/// listeners run where the rest of the game does. Failures logged through LogError arrive here as errors, those of
/// LogFailure and LogCurrentException as exceptions.
Event<std::string_view, std::string_view, LogKind>& LogMessages();
/// Tells the listeners of a message without sending it to the log hook.
void TellLogListeners(std::string_view message, LogKind kind, std::string_view stackTrace = {});
