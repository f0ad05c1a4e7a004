/*
 * Errors record the call stack where they are constructed, and the logging functions pass a
 * message and its stack text on to the receivers. LogError, LogFailure and LogCurrentException
 * meet in LogErrorOfKind, which calls the watcher, then the hook or else stderr, then the
 * LogMessages listeners. The hook and watcher share one mutex and may be replaced from any thread.
 * Listeners are told only on the thread that started the program.
 */
#include "base/Errors.h"

#include "base/LogMessages.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {
// Frame 0 is this function itself, hence skip + 1: a skip of 1 also leaves out the caller. Skipped
// frames count towards the 64 captured.
std::vector<void*> CaptureFrames(int skip) {
    void* frames[64];
    int n = backtrace(frames, 64);
    std::vector<void*> r;
    for (int i = skip + 1; i < n; ++i)
        r.push_back(frames[i]);
    return r;
}

// A symbol line reads "binary(mangled+0x12) [0xaddr]"; the mangled part is demangled.
std::string Symbolise(const std::vector<void*>& frames) {
    if (frames.empty()) return {};
    // backtrace_symbols returns one allocated block holding the pointers and their texts, so the
    // array alone is freed.
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        backtrace_symbols(frames.data(), static_cast<int>(frames.size())), &std::free);
    if (!symbols) return {};
    std::string out;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        std::string line = symbols.get()[i];
        auto open = line.find('(');
        auto plus = line.find('+', open);
        // For "app(_Z3foov+0x12)" the name between the marks is replaced, giving
        // "app(foo()+0x12)". A line with nothing between them, as in "app(+0x12)", is kept as it
        // is, and so is a name that does not demangle.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, decltype(&std::free)> name(
                abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
            if (status == 0 && name) line = line.substr(0, open + 1) + name.get() + line.substr(plus);
        }
        out += "  at " + line + "\n";
    }
    return out;
}

std::mutex hookMutex;
LogHook& Hook() {
    static LogHook hook;
    return hook;
}
LogHook& Watcher() {
    static LogHook watcher;
    return watcher;
}
} // namespace

// Only raw addresses are stored here; the costlier lookup of names waits until StackTrace is
// called.
Error::Error(const std::string& message) : std::runtime_error(message), frames(CaptureFrames(1)) {}

std::string Error::StackTrace() const {
    return Symbolise(frames);
}

// The base is initialised before the member, so the message is built while the parameter still
// holds its text, ahead of the move.
ArgumentError::ArgumentError(const std::string& message, std::string parameter)
    : Error(parameter.empty() ? message : message + " (Parameter '" + parameter + "')"),
      parameter(std::move(parameter)) {}

void SetLogHook(LogHook hook) {
    std::lock_guard lock(hookMutex);
    Hook() = std::move(hook);
}

void SetLogWatcher(LogHook watcher) {
    std::lock_guard lock(hookMutex);
    Watcher() = std::move(watcher);
}

Event<std::string_view, std::string_view, LogKind>& LogMessages() {
    static Event<std::string_view, std::string_view, LogKind> messages;
    return messages;
}

namespace {
// Made while the program starts, on the thread that runs main.
const std::thread::id startingThread = std::this_thread::get_id();
} // namespace

void TellLogListeners(std::string_view message, LogKind kind, std::string_view stackTrace) {
    // Messages from other threads are dropped for the listeners, so these need no locking against
    // one another; the watcher and hook still receive them, on the logging thread.
    if (std::this_thread::get_id() != startingThread) return;
    LogMessages()(message, stackTrace, kind);
}

namespace {
void LogErrorOfKind(std::string_view message, std::string_view stackTrace, LogKind kind);
}

void LogError(std::string_view message, std::string_view stackTrace) {
    LogErrorOfKind(message, stackTrace, LogKind::Error);
}

namespace {
void LogErrorOfKind(std::string_view message, std::string_view stackTrace, LogKind kind) {
    // Copies are taken under the lock and called after it is released. Called under it, a hook
    // that logs or sets a hook would lock the same non-recursive mutex again and hang.
    LogHook hook;
    LogHook watcher;
    {
        std::lock_guard lock(hookMutex);
        hook = Hook();
        watcher = Watcher();
    }
    if (watcher) watcher(message, stackTrace);
    // The hook replaces the stderr output, whereas the watcher is called in addition to either.
    // The views need not end in a null character, so the lengths are passed to fprintf.
    if (hook)
        hook(message, stackTrace);
    else
        std::fprintf(stderr, "%.*s\n%.*s", static_cast<int>(message.size()), message.data(),
                     static_cast<int>(stackTrace.size()), stackTrace.data());
    TellLogListeners(message, kind, stackTrace);
}
} // namespace

void LogFailure(std::string_view operation, const std::exception& error) {
    std::string message = std::string(operation) + " Fails : " + error.what();
    // An Error brings the stack of the place that made it. Other exceptions carry none, so the
    // stack of this logging call stands in, without LogFailure's own frame.
    auto* ours = dynamic_cast<const Error*>(&error);
    LogErrorOfKind(message, ours ? ours->StackTrace() : CaptureStackTrace(1), LogKind::Exception);
}

void LogCurrentException(std::string_view operation) {
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch handler; with none active, `throw;` ends the program.
        throw;
    } catch (const std::exception& e) {
        LogFailure(operation, e);
    } catch (...) {
        LogErrorOfKind(std::string(operation) + " Fails : unknown exception", CaptureStackTrace(1), LogKind::Exception);
    }
}

std::string CaptureStackTrace(int skip) {
    // The added 1 leaves out this function's own frame, so a skip of 0 starts at its caller.
    return Symbolise(CaptureFrames(skip + 1));
}

[[noreturn]] void ThrowNullReference(const char* what) {
    throw NullReferenceError(std::string("Object reference not set: ") + what);
}
[[noreturn]] void ThrowIndexError(std::ptrdiff_t index, std::size_t count) {
    throw IndexError("Index " + std::to_string(index) + " was out of range (count " + std::to_string(count) + ")");
}
[[noreturn]] void ThrowKeyError(const char* what) {
    throw KeyError(std::string("Key error: ") + what);
}
