/*
 * Hands each line to the process-wide sink or, while that is empty, to the QelDebug call that
 * matches its kind.
 */
#include "game/core/persistence/PlayerStateLog.h"

#include "game/core/foundation/logging/QelDebug.h"

namespace player_state_log {
namespace {

// Built on first use, so a line logged or a sink set during static initialisation already finds it
// constructed.
Sink& Current() {
    static Sink sink;
    return sink;
}

void Write(Kind kind, std::string_view text) {
    if (Current()) {
        Current()(kind, text);
        return;
    }
    switch (kind) {
    case Kind::Log: QelDebug::Log(text, std::string_view()); break;
    case Kind::Warning: QelDebug::LogWarning(text); break;
    case Kind::Error: QelDebug::LogError(text); break;
    }
}

} // namespace

void SetSink(Sink sink) {
    Current() = std::move(sink);
}

void Log(std::string_view text) {
    Write(Kind::Log, text);
}
void Warning(std::string_view text) {
    Write(Kind::Warning, text);
}
void Error(std::string_view text) {
    Write(Kind::Error, text);
}

} // namespace player_state_log
