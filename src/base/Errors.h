#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Base of every error the project throws on a mistake. It records the stack where it was made,
/// so that the log hook can show where a failure began and not only where it was caught.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);
    /// The symbolised stack at construction, one frame a line.
    std::string StackTrace() const;

private:
    std::vector<void*> frames;
};

/// Use of an empty handle or a destroyed object.
class NullReferenceError : public Error {
public:
    using Error::Error;
};
/// An index outside a container.
class IndexError : public Error {
public:
    using Error::Error;
};
/// A missing key, or a key added twice.
class KeyError : public Error {
public:
    using Error::Error;
};
/// A bad argument; `parameter` names it when known.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {});
    const std::string& Parameter() const { return parameter; }

private:
    std::string parameter;
};
/// Text that does not parse: JSON, numbers, enumeration names, format strings.
class FormatError : public Error {
public:
    using Error::Error;
};
/// A call that is not valid in the current state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};
/// Integer division or remainder by zero.
class DivideByZeroError : public Error {
public:
    using Error::Error;
};

/// Receives every logged failure: the message and a stack trace (may be empty).
using LogHook = std::function<void(std::string_view message, std::string_view stackTrace)>;

/// Replaces the hook; an empty hook restores the default, which writes to standard error.
void SetLogHook(LogHook hook);
/// Installs a watcher told of every logged failure besides the hook, whichever hook is set; an empty watcher removes
/// it. A test harness watches the log this way while the program keeps its own hook.
void SetLogWatcher(LogHook watcher);
/// Sends a message to the log hook.
void LogError(std::string_view message, std::string_view stackTrace = {});
/// Logs "<operation> Fails : <what>" with the stack of the error where one was recorded.
void LogFailure(std::string_view operation, const std::exception& error);
/// Logs the exception currently being handled; call only inside a catch block.
void LogCurrentException(std::string_view operation);
/// The current stack, symbolised, skipping `skip` innermost frames.
std::string CaptureStackTrace(int skip = 0);

/// Runs `f`; a failure is logged as "<operation> Fails : <what>" and the caller carries on.
/// Returns whether `f` completed.
template <class F>
bool Try(std::string_view operation, F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        LogCurrentException(operation);
        return false;
    }
}
